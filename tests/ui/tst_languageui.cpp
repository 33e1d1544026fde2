/*
 * Tests that SetLanguage replaces the texts of a dialog built in code with those of a lang.ini,
 * looked up by each widget's or action's "tag" property. Each test writes a language file into a
 * temporary folder, or points at another folder, through the application folder override, builds a
 * Form, calls SetLanguage and compares the texts it leaves. The tests expect the texts of the
 * file's [Deutsch] section. cleanup clears the override after every test, so no test reads
 * another's folder.
 */
#include "shared/tools/LanguageUi.h"
#include "shared/tools/TarvPlatform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Names the widget and sets its "tag", the key SetLanguage looks up; tag 0 marks a widget meant to
// keep its text. The parent must already have a layout, as the widget is added to it unchecked.
template <typename T> T *tagged(QWidget *parent, const char *name, int tag)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setProperty("tag", tag);
    parent->layout()->addWidget(w);
    return w;
}
} // namespace

// A dialog built in code, translated from a small lang.ini.
class TestLanguageUi : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    void useLangIni(const QByteArray &bytes)
    {
        // The file is closed when f leaves this method, so its bytes are written before any
        // SetLanguage call in the test reads it.
        QFile f(m_dir.filePath(QStringLiteral("lang.ini")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write lang.ini");
        f.write(bytes);
        // Without the override the language file would be looked for in the program's own folder,
        // not in m_dir.
        TTarvPlatform::SetApplicationFolderOverride(m_dir.path());
    }

    // Several widgets share tag 101 to show which kinds take a text by tag: the label does, while
    // the radio button, the line edit and the plain combo keep their design texts in
    // translatesTaggedComponents.
    struct Form
    {
        QDialog dialog;
        QLabel *label, *untagged, *missing;
        QCheckBox *check;
        QPushButton *ok;
        QRadioButton *radio;
        QGroupBox *group;
        QLineEdit *edit;
        QPlainTextEdit *memo;
        QComboBox *checkType, *plainCombo;
        QTabWidget *tabs;
        QWidget *page1, *page2;
        QTableWidget *grid;
        QWidget *frame;
        QLabel *frameLabel;
        QAction *action, *missingAction;

        Form()
        {
            dialog.setLayout(new QVBoxLayout);
            dialog.setWindowTitle(QStringLiteral("Design"));
            dialog.setProperty("tag", 100);
            label = tagged<QLabel>(&dialog, "lblName", 101);
            label->setText(QStringLiteral("design"));
            untagged = tagged<QLabel>(&dialog, "lblFix", 0);
            untagged->setText(QStringLiteral("bleibt"));
            // Tag 999 has no entry in any test file; the test expects its text emptied.
            missing = tagged<QLabel>(&dialog, "lblMissing", 999);
            missing->setText(QStringLiteral("design"));
            check = tagged<QCheckBox>(&dialog, "chkPflicht", 102);
            ok = tagged<QPushButton>(&dialog, "btnOK", 155);
            radio = tagged<QRadioButton>(&dialog, "rb", 101);
            radio->setText(QStringLiteral("radio"));
            group = tagged<QGroupBox>(&dialog, "GroupBox1", 103);
            edit = tagged<QLineEdit>(&dialog, "edtName", 101);
            edit->setText(QStringLiteral("feld1"));
            memo = tagged<QPlainTextEdit>(&dialog, "memoInfo", 104);
            memo->setPlainText(QStringLiteral("a\nb"));
            checkType = tagged<QComboBox>(&dialog, "cboCheckType", 267);
            checkType->addItems({"Eingabe", "E-Mail", "Zahl", "Mindestlänge"});
            checkType->setCurrentIndex(2);
            plainCombo = tagged<QComboBox>(&dialog, "cboOther", 101);
            plainCombo->addItems({"x", "y"});
            tabs = tagged<QTabWidget>(&dialog, "PageControl", 0);
            page1 = new QWidget;
            page1->setProperty("tag", 105);
            page2 = new QWidget;
            tabs->addTab(page1, QStringLiteral("Seite 1"));
            tabs->addTab(page2, QStringLiteral("Seite 2"));
            // The grid's headers come from "columnTags", one tag per column, not from its own tag
            // 9999.
            grid = tagged<QTableWidget>(&dialog, "sgFields", 9999);
            grid->setColumnCount(5);
            // A list of numbers here; columnTagsFromUiFile also gives a comma-separated string and
            // a string list.
            grid->setProperty("columnTags", QVariantList {51, 52, 251, 54, 0});
            frame = tagged<QWidget>(&dialog, "MandatoryCheck", 0);
            frame->setProperty("isFrame", true);
            frame->setLayout(new QVBoxLayout);
            frameLabel = tagged<QLabel>(frame, "lblFrame", 106);
            action = new QAction(QStringLiteral("design"), &dialog);
            action->setProperty("tag", 107);
            missingAction = new QAction(QStringLiteral("design"), &dialog);
            // Tag 998 has no entry; unlike a widget, this action is expected to get "Text-Error!"
            // rather than an empty text.
            missingAction->setProperty("tag", 998);
        }
    };

private Q_SLOTS:
    // Runs after each test function, so a later test never reads the folder an earlier one set.
    void cleanup() { TTarvPlatform::SetApplicationFolderOverride(QString()); }

    void translatesTaggedComponents()
    {
        // The file starts with a UTF-8 byte order mark, has an [English] section before [Deutsch],
        // a line with blanks around "=" and after its value, and an upper-case combo key.
        useLangIni(
            "\xEF\xBB\xBF[English]\n101=Name\n[Deutsch]\n100=Einzeiliges Feld\n101 = Feldname: \n102=Pflichtfeld\n"
            "155=OK\n103=Prüfung\n104=Hinweis\n105=Allgemein\n51=Name\n52=Typ\n251=Beschriftung\n54=Pflicht\n"
            "0=Null\n106=Meldung\n107=Löschen\n"
            "cboCheckType0=Eingabe!\ncboCheckType1=E-Mail!\ncboCheckType2=Zahl!\nCBOCHECKTYPE3=Länge!\n");
        Form f;
        SetLanguage(&f.dialog);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Einzeiliges Feld"));
        // The file's line reads "101 = Feldname: "; the expected text has the blanks around the
        // key and the value dropped.
        QCOMPARE(f.label->text(), QStringLiteral("Feldname:"));
        QCOMPARE(f.untagged->text(), QStringLiteral("bleibt"));
        QCOMPARE(f.missing->text(), QString());
        QCOMPARE(f.check->text(), QStringLiteral("Pflichtfeld"));
        QCOMPARE(f.ok->text(), QStringLiteral("OK"));
        QCOMPARE(f.radio->text(), QStringLiteral("radio"));
        QCOMPARE(f.group->title(), QStringLiteral("Prüfung"));
        QCOMPARE(f.edit->text(), QStringLiteral("feld1"));
        QCOMPARE(f.memo->toPlainText(), QStringLiteral("Hinweis"));
        // Items come from cboCheckType0 to cboCheckType3, keyed by object name and index; the
        // current index 2 is kept. The upper-case key still reaches item 3, so these keys match
        // regardless of case.
        QCOMPARE(f.checkType->currentIndex(), 2);
        QCOMPARE(f.checkType->count(), 4);
        QCOMPARE(f.checkType->itemText(3), QStringLiteral("Länge!"));
        QCOMPARE(f.checkType->currentText(), QStringLiteral("Zahl!"));
        QCOMPARE(f.plainCombo->itemText(0), QStringLiteral("x"));
        QCOMPARE(f.tabs->tabText(0), QStringLiteral("Allgemein"));
        // page2 has no tag, so its tab keeps "Seite 2".
        QCOMPARE(f.tabs->tabText(1), QStringLiteral("Seite 2"));
        QStringList headers;
        for (int c = 0; c < f.grid->columnCount(); ++c)
            headers << f.grid->horizontalHeaderItem(c)->text();
        // Column 4 has tag 0, and the file's "0=Null" entry is used for it, unlike the caption of
        // a form tagged 0.
        QCOMPARE(headers, (QStringList {"Name", "Typ", "Beschriftung", "Pflicht", "Null"}));
        QCOMPARE(f.frameLabel->text(), QStringLiteral("Meldung"));
        QCOMPARE(f.action->text(), QStringLiteral("Löschen"));
        QCOMPARE(f.missingAction->text(), QStringLiteral("Text-Error!"));
    }

    // The second call, with the tags in the other order, shows the headers are set again on each
    // SetLanguage call.
    void columnTagsFromUiFile()
    {
        useLangIni("[Deutsch]\n51=Name\n52=Typ\n");
        Form f;
        f.grid->setColumnCount(2);
        f.grid->setProperty("columnTags", QStringLiteral("51, 52"));
        SetLanguage(&f.dialog);
        QCOMPARE(f.grid->horizontalHeaderItem(1)->text(), QStringLiteral("Typ"));
        f.grid->setProperty("columnTags", QStringList {QStringLiteral("52"), QStringLiteral("51")});
        SetLanguage(&f.dialog);
        QCOMPARE(f.grid->horizontalHeaderItem(0)->text(), QStringLiteral("Typ"));
    }

    void untaggedFormKeepsCaption()
    {
        useLangIni("[Deutsch]\n0=Null\n");
        Form f;
        // With tag 0 the caption stays, though this file has an entry for 0.
        f.dialog.setProperty("tag", 0);
        SetLanguage(&f.dialog);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Design"));
    }

    void missingFileGivesEmptyTextsSilently()
    {
        // The folder does not exist: tagged texts and combo items become empty, the current index
        // stays 2, the untagged label keeps its text and the action gets "Text-Error!".
        TTarvPlatform::SetApplicationFolderOverride(m_dir.filePath(QStringLiteral("nowhere")));
        Form f;
        SetLanguage(&f.dialog);
        QCOMPARE(f.dialog.windowTitle(), QString());
        QCOMPARE(f.label->text(), QString());
        QCOMPARE(f.untagged->text(), QStringLiteral("bleibt"));
        QCOMPARE(f.checkType->itemText(0), QString());
        QCOMPARE(f.checkType->currentIndex(), 2);
        QCOMPARE(f.grid->horizontalHeaderItem(0)->text(), QString());
        QCOMPARE(f.action->text(), QStringLiteral("Text-Error!"));
    }

    void shippedCombosTranslate()
    {
        // Uses the language file from the test resources rather than one written here; cboType's
        // current index 1 is expected to read "Bild".
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        QDialog dialog;
        dialog.setLayout(new QVBoxLayout);
        auto *type = tagged<QComboBox>(&dialog, "cboType", 193);
        type->addItems({"a", "b"});
        type->setCurrentIndex(1);
        auto *align = tagged<QComboBox>(&dialog, "cboTabAusrichtung", 275);
        align->addItems({"a", "b", "c"});
        SetLanguage(&dialog);
        QCOMPARE(type->currentText(), QStringLiteral("Bild"));
        QCOMPARE(align->itemText(0), QStringLiteral("zentriert"));
        QCOMPARE(align->itemText(2), QStringLiteral("links"));
    }
};

QTEST_MAIN(TestLanguageUi)
#include "tst_languageui.moc"
