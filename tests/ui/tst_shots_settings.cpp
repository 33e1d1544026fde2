/*
 * Builds the settings-related dialogs one by one, most with no parent window and none inside a
 * running main window, and grabs each with Screenshot::take, failing on a grab error or on an
 * empty caption. initTestCase first deletes the application data folder, recreates it through
 * MainStartup and copies in the template and form-mailer files, then creates the program settings,
 * so every slot starts from the same data. Dialogs with tabs are grabbed once more on their second
 * page. The project-properties dialog shows the sample values held in m_properties.
 */
#include "common/Screenshot.h"
#include "dialogs/AboutBox.h"
#include "dialogs/ErwEinstellungenDlg.h"
#include "dialogs/FormMailLinkEditDlg.h"
#include "dialogs/FormMailerTemplatesDlg.h"
#include "dialogs/ProgramSetDlg.h"
#include "dialogs/ProjectSettingsDlg.h"
#include "dialogs/VorlagenDlg.h"
#include "dialogs/DialogSet.h"
#include "main/MainStartup.h"
#include "files/TemplateFile.h"
#include "model/ExtSettings.h"
#include "shared/tools/ProgramSettings.h"
#include "shared/tools/TarvPlatform.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Pictures of the template, form-mailer and settings dialogs and of the About box.
class TestShotsSettings : public QObject
{
    Q_OBJECT
private:
    // Sample project properties for the properties dialog; the description holds a line break, so
    // the dialog shows text over two lines.
    TProjectSettings m_properties {QStringLiteral("Erika Mustermann"),
                                   QStringLiteral("Bestellformular für den Hofladen.\r\nStand: Herbst"),
                                   QStringLiteral("Hofladen – Bestellung"), QStringLiteral("Hofladen GmbH"),
                                   QStringLiteral("https://www.example.com/")};

    // QVERIFY2 and QCOMPARE return only from check(), so a failure is recorded while the calling
    // slot goes on to its next picture.
    void check(QWidget *w, const QString &name)
    {
        const QString error = Screenshot::take(w, name);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(Screenshot::emptyCaptions(w), QStringList {});
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!Screenshot::onRealDisplay())
            QSKIP("pictures need a real X server (run through xvfb-run)");
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        // Removes what earlier runs left in the data folder, so the copies below always take
        // place.
        QDir(TTarvPlatform::GetApplicationDataFolder()).removeRecursively();
        QVERIFY(MainStartup::ensureDataFolder());
        // copyWhenMissing returns an empty string on success; the folder was just emptied, so each
        // file is copied from the resources.
        for (const char *name : {"vorlagen.xml", "vorlagen_artikel.xml", "formmailers.xml"})
            QVERIFY(MainStartup::copyWhenMissing(QString::fromLatin1(name)).isEmpty());
        // Created only after the data files are in place.
        TProgramSettings::create();
    }

    void templateLists()
    {
        TfrmVorlagen fields(nullptr, TemplateFile::fieldFileName(), TemplateFile::fieldShownChild());
        check(&fields, QStringLiteral("settings-field-templates"));
        TfrmVorlagen articles(nullptr, TemplateFile::articleFileName(), TemplateFile::articleShownChild());
        check(&articles, QStringLiteral("settings-article-templates"));
    }

    void formMailerDialogs()
    {
        // The link edit dialog comes from this set, and the template list is given the same set.
        TDialogSet set(nullptr);
        TfrmFormMailerTemplates list(nullptr, set);
        check(&list, QStringLiteral("settings-formmailer-list"));
        TfrmFormMailLinkEdit &edit = set.frmFormMailLinkEdit();
        edit.setLink(QStringLiteral("https://www.example.com/cgi-bin/formmailer.php"));
        check(&edit, QStringLiteral("settings-formmailer-link"));
    }

    void extendedSettings()
    {
        TfrmErwEinstellungen dialog(nullptr);
        check(&dialog, QStringLiteral("settings-extended-form"));
        // Index 1 is the second page of the extended settings.
        dialog.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        check(&dialog, QStringLiteral("settings-extended-errorpages"));
    }

    void projectProperties()
    {
        TfrmProjectSettings dialog(nullptr, m_properties);
        check(&dialog, QStringLiteral("settings-project-properties"));
    }

    void programSettings()
    {
        TfrmProgramSet dialog(nullptr);
        check(&dialog, QStringLiteral("settings-program"));
    }

    void aboutBox()
    {
        TAboutBox about(nullptr);
        check(&about, QStringLiteral("settings-about"));
        // Hidden before setContacts, and adjustSize lets the box grow to fit the contact lines
        // before it is grabbed again.
        about.hide();
        about.setContacts(QStringLiteral("https://www.example.com/"), QStringLiteral("info@example.com"));
        about.adjustSize();
        check(&about, QStringLiteral("settings-about-contacts"));
    }
};

QTEST_MAIN(TestShotsSettings)
#include "tst_shots_settings.moc"
