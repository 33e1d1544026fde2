// Pictures of the calendar field dialog (each of its pages) and the check-box group dialog
// on a real X server, for a look and a check that nothing is empty or clipped.
#include "common/Screenshot.h"
#include "common/ScriptedMessages.h"
#include "dialogs/CalenderDlg.h"
#include "dialogs/CheckBoxDlg.h"
#include "dialogs/CheckBoxListDlg.h"
#include "model/CalField.h"
#include "model/CheckBoxList.h"
#include "model/ExtSettings.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/TarvPlatform.h"

#include <QTabWidget>

// Each slot builds its dialogs on the stack with a TScriptedMessages in scope; the empty
// messages.texts() check at the end of each slot fails it if any message was raised while it ran.
class TestShotsCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // QSKIP in initTestCase skips every slot of this test, so no picture is attempted without
        // a real display.
        if (!Screenshot::onRealDisplay())
            QSKIP("needs a real X server (run through xvfb-run)");
        // Points the application folder at KALUMO_TEST_RESOURCES, so whatever the dialogs read
        // from that folder comes from the test resources.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
    }

    void calendarDialog()
    {
        TScriptedMessages messages;
        TCalendarDesign design;
        design.cboFont = QStringLiteral("Verdana,Arial,Geneva");
        design.edtFontSize = QStringLiteral("10");
        design.edtTextColorHeader = QStringLiteral("FFFFFF");
        design.edtBGColorHeader = QStringLiteral("336699");
        design.edtTextColor = QStringLiteral("000000");
        design.edtBGColorDay = QStringLiteral("EEEEEE");
        design.edtBGColorCal = QStringLiteral("FFFFFF");
        design.edtBorderSize = QStringLiteral("1");
        design.edtBorderType = QStringLiteral("solid");
        design.edtBorderColor = QStringLiteral("336699");
        TfrmCalender dlg(design);
        TCalField field;
        field.Name = QStringLiteral("lieferdatum");
        field.Beschriftung = QStringLiteral("Gewünschter Liefertermin");
        field.BeschriftungNach = QStringLiteral("(TT.MM.JJJJ)");
        field.StartYear = 2024;
        field.EndYear = 2030;
        // Loaded before opening, so the pictures show the field's name, both captions and the 2024
        // to 2030 year range rather than empty controls.
        dlg.LoadFromObject(field);
        // Opened as the dialog seam opens it: the design goes into the controls.
        TDialogRunner::Open(dlg);
        // Shown explicitly so each page can be grabbed without a modal loop blocking the slot.
        dlg.show();
        auto *pages = dlg.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(pages);
        // One picture name per tab of PageControl1, in tab order, since the loop below indexes
        // this list by page number.
        const QStringList names {"kalender-einstellungen", "kalender-design", "kalender-erweitert"};
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            // Screenshot::take returns an empty string on success and an error text otherwise;
            // QVERIFY2 prints that text when the grab fails.
            const QString error = Screenshot::take(&dlg, names.at(i));
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Checked again after every page switch, because each page brings other captions into
            // view.
            QCOMPARE(Screenshot::emptyCaptions(&dlg), QStringList());
        }
        // No message may have been raised while loading, opening or switching pages.
        QVERIFY(messages.texts().isEmpty());
    }

    void checkBoxGroupDialog()
    {
        TScriptedMessages messages;
        TfrmCheckBox entryDialog;
        // The group dialog is built on the entry dialog, which is reused below to picture a single
        // entry as the group opens it.
        TfrmCheckBoxList dlg(entryDialog);
        TCheckBoxList group;
        group.Name = QStringLiteral("extras");
        group.Beschriftung = QStringLiteral("Zusätzliche Leistungen");
        group.Pflicht = true;
        const char *const entries[][2] = {
            {"geschenk", "Als Geschenk verpacken"}, {"karte", "Grußkarte beilegen"}, {"express", "Expressversand"}};
        for (const auto &e : entries) {
            auto entry = std::make_unique<TCheckBoxFieldSimple>();
            entry->Name = QString::fromUtf8(e[0]);
            entry->Beschriftung = QString::fromUtf8(e[1]);
            // Only "karte" is required, so the group holds one required entry among optional ones.
            entry->Pflicht = entry->Name == QLatin1String("karte");
            // The group takes ownership of each entry through its unique_ptr.
            group.ListCheckboxes.push_back(std::move(entry));
        }
        dlg.LoadFromObject(group);
        const QString error = Screenshot::take(&dlg, QStringLiteral("checkbox-gruppe"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(Screenshot::emptyCaptions(&dlg), QStringList());

        // The entry dialog as the group shows it: without the text after the field.
        entryDialog.ClearAll();
        entryDialog.setCallFromCheckboxList(true);
        // Index 1 is the "karte" entry, the required one.
        entryDialog.LoadFromObject(*group.ListCheckboxes[1]);
        const QString entryError = Screenshot::take(&entryDialog, QStringLiteral("checkbox-gruppe-eintrag"));
        QVERIFY2(entryError.isEmpty(), qPrintable(entryError));
        // Reset after the picture so the entry dialog is left in its normal mode.
        entryDialog.setCallFromCheckboxList(false);
        QVERIFY(messages.texts().isEmpty());
    }
};

// QTEST_MAIN supplies main(), which creates the QApplication the dialogs need.
QTEST_MAIN(TestShotsCalendar)
#include "tst_shots_calendar.moc"
