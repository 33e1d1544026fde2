#pragma once

#include <QString>

class QLineEdit;

// The HTML editor for the text of an edit, and removing tags from a text.
class HtmlTools
{
public:
    HtmlTools() = delete;

    // Shows the HTML editor with the edit's text; only OK hands the editor's text back.
    static void OpenHtmlEditor(QLineEdit *edit);
    static QString StripHTML(const QString &text);
};
