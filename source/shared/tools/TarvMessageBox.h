#pragma once

#include <QFlags>
#include <QString>

// Dialog kinds, in the order the callers know them.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbAll = 0x80,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
    mbClose = 0x800,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// Modal results the callers compare with.
constexpr int mrNone = 0;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// Asks the user through the installed message backend, with button captions from "lang.ini".
class TTarvMessageBox
{
public:
    TTarvMessageBox() = delete;

    // OK+Cancel, Yes+No and Yes+No+Cancel get their captions from the keys "155"/"156",
    // "txtYes"/"txtNo"/"txtCancel"; the result goes by the pressed button's position: 6, 7, 2.
    // Any other set shows the system's single OK button and returns 0. `helpCtx` is not used.
    static int MessageDialog(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpCtx = 0);
};
