/*
 * Picks the caption keys for the requested buttons, reads each caption from the language file,
 * shows the alert through the installed message backend and turns the pressed button's position
 * into a modal result.
 */
#include "TarvMessageBox.h"

#include "LanguageIni.h"
#include "TarvPlatform.h"
#include "UserMessages.h"

#include <QStringList>

int TTarvMessageBox::MessageDialog(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpCtx)
{
    Q_UNUSED(helpCtx);
    // Any other button set leaves the keys empty, so the backend gets no captions and the result
    // is always mrNone.
    QStringList keys;
    if (buttons == (mbOK | mbCancel))
        keys = {QStringLiteral("155"), QStringLiteral("156")};
    else if (buttons == (mbYes | mbNo))
        keys = {QStringLiteral("txtYes"), QStringLiteral("txtNo")};
    else if (buttons == (mbYes | mbNo | mbCancel))
        keys = {QStringLiteral("txtYes"), QStringLiteral("txtNo"), QStringLiteral("txtCancel")};

    // Read anew for every button, so a missing file is reported once per button.
    QStringList captions;
    for (const QString &key : keys) {
        QString caption;
        LanguageIni::ReadLanguageIniFile(TTarvPlatform::LanguageInEffect(), key, caption);
        captions << caption;
    }

    TAlertStyle style = TAlertStyle::Informational;
    if (dlgType == TMsgDlgType::mtWarning)
        style = TAlertStyle::Warning;
    else if (dlgType == TMsgDlgType::mtError)
        style = TAlertStyle::Critical;

    const int pressed = UserMessages::backend().showAlert(msg, style, captions);
    static constexpr int byPosition[] = {mrYes, mrNo, mrCancel};
    // Position 0 maps to 6 whatever its caption, so OK in OK+Cancel also returns 6; a closed or
    // cancelled alert gives mrNone.
    if (keys.isEmpty() || pressed < 0 || pressed >= keys.size())
        return mrNone;
    return byPosition[pressed];
}
