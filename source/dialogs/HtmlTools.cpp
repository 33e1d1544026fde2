/*
 * Opens the HTML editor on a line edit's text and writes back only on OK. StripHTML passes
 * straight through to HtmlText.
 */
#include "HtmlTools.h"

#include "HtmlEditDlg.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/HtmlText.h"

#include <QLineEdit>

void HtmlTools::OpenHtmlEditor(QLineEdit *edit)
{
    // The editor's parent is the edit's top-level window, and the editor lives only for this call.
    TfrmHtmlEdit editor(edit->window());
    editor.SetSource(edit->text());
    if (TDialogRunner::Exec(editor) == QDialog::Accepted)
        edit->setText(editor.GetSource());
}

QString HtmlTools::StripHTML(const QString &text)
{
    return HtmlText::StripHTML(text);
}
