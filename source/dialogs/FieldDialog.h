#pragma once

#include "shared/tools/DialogRunner.h"

#include <QDialog>
#include <QHash>

#include <vector>

class QLabel;
class QLineEdit;
class TFormField;
class TProject;
class QPushButton;
class QTabWidget;

// What the field dialogs share: the index of the edited field, the texts from "lang.ini" by
// the dynamic property "tag", Tab by the property "helpContext", centring on the main window,
// the first tab shown whenever the dialog opens, the name key filter and the name checks on OK.
//
// A dialog calls FormCreate once its .ui is set up. Closing with OK runs CheckOnOk; a failed
// check keeps the dialog open on its first tab with all input as typed. Esc, Cancel and the
// window's close button never run the checks.
class TFieldDialog : public QDialog, public TOpeningDialog
{
    Q_OBJECT
public:
    // Index of the edited field in the main window's field list; -1 while a new field is entered.
    int feldNr = -1;

    // Centres the dialog as its position says (main-window centre unless set otherwise).
    void UpdateFormPosition();
    // Moves the focus to the dialog's control with the next help-context number above `tabOrder`.
    void DoTabHandlingXE(QObject *comp, int tabOrder);

    void done(int result) override;
    // As it opens: the first tab, the focus on the name. Dialogs with more to do extend it.
    void DialogOpens() override;

    // The project whose fields a new or edited name must not repeat; handed over by whoever
    // opens the dialog. Without one the duplicate check has nothing to compare with.
    void setProject(const TProject *project) { m_project = project; }
    const TProject *project() const { return m_project; }

    // Nothing, or ASCII digits (blanks around allowed) for a value from 0 to the largest int:
    // what a browser reads as a number in a size or length attribute and a script as a number.
    static bool isWholeNumberOrEmpty(const QString &text);

protected:
    explicit TFieldDialog(QWidget *parent = nullptr);

    // `pages` may be null (a dialog without tabs), `nameEdit` too (a dialog without a name:
    // no name checks). `okButton` accepts and is the only button Enter presses; `cancelButton`
    // rejects (when null, the button named "buttonCancel", "Button1" or "btCancel").
    void FormCreate(QTabWidget *pages, QLineEdit *nameEdit, QPushButton *okButton, QPushButton *cancelButton = nullptr);

    // The checks on OK; false keeps the dialog open. Shows the first tab and runs the name
    // checks. Dialogs with checks of their own extend it.
    virtual bool CheckOnOk();
    // A mandatory choice whose entries no visitor could pass (the field as the controls would
    // save it) is refused: the lang.ini text of `messageKey` names what is missing, and the
    // focus goes to `entries`. True when the field can be taken.
    bool CheckChoiceCanPass(const TFormField &field, const QString &messageKey, QWidget *entries);

    // The label and after-text edits of the head every field has; the name edit comes with
    // FormCreate. The head helpers move these three texts between the dialog and a field.
    // Their hidden "..." buttons open the HTML editor on them.
    void setHeadEdits(QLineEdit *label, QLineEdit *after);
    // The dialog's button `buttonName`, when it has one, opens the HTML editor on `edit`.
    void connectHtmlButton(const char *buttonName, QLineEdit *edit);
    // Empties the head and forgets the edited field (feldNr -1).
    void ClearHead();
    void LoadHead(const TFormField &field);
    void SaveHead(TFormField &field) const;

    // `edit` holds what the page writes where a number belongs (a size, a length, a count):
    // nothing, or a whole number from 0 up. OK refuses any other text the user typed, naming
    // the field by `label`; a text as the dialog was given it (from the file) still passes.
    void requireWholeNumber(QLineEdit *edit, QLabel *label);
    // `edit` can be asked, with typedIn, whether the user changed it (a number edit can already).
    void watchGivenText(QLineEdit *edit);
    // Takes the watched edits' texts as given; ClearAll and LoadFromObject call it last.
    void KeepGivenTexts();
    // True when `edit` no longer holds the text it was given.
    bool typedIn(const QLineEdit *edit) const;
    // The text of `label` as a message names its field (no shortcut mark, no colon).
    static QString labelName(const QLabel *label);

    void SelectFirstTab();
    QLineEdit *nameEdit() const { return m_nameEdit; }

private:
    struct NumberEdit
    {
        QLineEdit *edit;
        QLabel *label;
    };
    bool CheckWholeNumbers();

    std::vector<NumberEdit> m_numberEdits;
    QHash<const QLineEdit *, QString> m_given;
    const TProject *m_project = nullptr;
    QTabWidget *m_pages = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_labelEdit = nullptr;
    QLineEdit *m_afterEdit = nullptr;
};
