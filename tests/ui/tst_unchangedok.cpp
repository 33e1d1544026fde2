#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "common/TextLimitProject.h"
#include "dialogs/ArtikelDlg.h"
#include "files/ProjectFile.h"
#include "main/ArtikelCommands.h"
#include "main/FieldCommands.h"
#include "main/ProjectCommands.h"
#include "main/SettingsCommands.h"
#include "main/mainFrm.h"
#include "model/ArtikelField.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/FileField.h"
#include "model/FormField.h"
#include "model/MehrzField.h"
#include "model/OptionField.h"
#include "model/PassField.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FileDialog.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/TextLimit.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void pressOk(QDialog &dialog)
{
    dialog.done(QDialog::Accepted);
}

// The article dialog: OK on every option's dialog, then OK on the article.
void okOnOptionsThenArticle(QDialog &dialog)
{
    auto *options = findControl<QTableWidget>(&dialog, "lstOptionen");
    auto *edit = findControl<QPushButton>(&dialog, "btEdit");
    for (int row = 0; row < options->rowCount(); ++row) {
        options->setCurrentCell(row, 0);
        TDialogRunner::setNextAnswer(pressOk);
        edit->click();
    }
    dialog.done(QDialog::Accepted);
}

// A project whose texts are as long as a project may hold them.
QString projectAtTheTextLimit(const QString &path)
{
    TProject p;
    if (!ProjectFile::LoadXML(QStringLiteral(KALUMO_TEST_DATA "/ui/unchanged/zeilen.kmo"), p))
        return QString();
    fillEveryTextToTheLimit(p);
    return ProjectFile::SaveFile(p, path).isEmpty() ? path : QString();
}

// A project whose choice lists, one entry per line as earlier releases saved them, run to
// 1,000,000 characters each.
QString projectWithLongChoiceLists(const QString &path)
{
    TProject p;
    if (!ProjectFile::LoadXML(QStringLiteral(KALUMO_TEST_DATA "/ui/unchanged/zeilen.kmo"), p))
        return QString();
    const QString choices = QStringLiteral("Auswahl Nummer 123\r\n").repeated(50000);
    for (const auto &field : p.ListField) {
        if (auto *radio = dynamic_cast<TRadioField *>(field.get()))
            radio->Felder = choices;
        else if (auto *dropDown = dynamic_cast<TDropDownField *>(field.get()))
            dropDown->Felder = choices;
    }
    for (const auto &article : p.ListArtikel)
        for (const auto &option : article->listOptionen)
            if (option->typ() == QLatin1String("Select"))
                option->defaultWert = choices;
    return ProjectFile::SaveFile(p, path).isEmpty() ? path : QString();
}

// A project as earlier releases saved it when their field dialogs took any text for a size or
// a length: no whole numbers, a multi-line preset longer than its limit, and a mandatory
// drop-down (no size) with one value, which they read as a list box.
QString projectWithOldNumbers(const QString &path)
{
    TProject p;
    if (!ProjectFile::LoadXML(QStringLiteral(KALUMO_TEST_DATA "/ui/unchanged/zeilen.kmo"), p))
        return QString();
    for (const auto &field : p.ListField) {
        if (auto *single = dynamic_cast<TEinzField *>(field.get())) {
            single->Groesse = QStringLiteral("t6");
            single->maxLaenge = QStringLiteral("t7");
        } else if (auto *password = dynamic_cast<TPassField *>(field.get())) {
            password->Groesse = QStringLiteral("20px");
            password->maxLaenge = QStringLiteral(" ");
        } else if (auto *upload = dynamic_cast<TFileField *>(field.get())) {
            upload->Groesse = QStringLiteral("-3");
        } else if (auto *multi = dynamic_cast<TMehrzField *>(field.get())) {
            multi->Hoehe = QStringLiteral("5 Zeilen");
            multi->Breite = QStringLiteral("40.5");
            multi->maxLaenge = QStringLiteral("20");
            multi->VorgabeLoeschen = false;
            multi->Vorgabewert = QStringLiteral("Für Oma's 80. – „Alles Gute“");
        } else if (auto *list = dynamic_cast<TDropDownField *>(field.get())) {
            list->Groesse = QString();
            list->Felder = QStringLiteral("Bitte wählen");
            list->Pflicht = true;
        }
    }
    return ProjectFile::SaveFile(p, path).isEmpty() ? path : QString();
}

// A project whose encoding and price mode no item of the extended settings equals: written by
// hand or by another program.
QString projectWithOwnSpellings(const QString &path)
{
    QByteArray bytes = readAll(QStringLiteral(KALUMO_TEST_DATA "/ui/hofladen.kmo"));
    if (!bytes.contains("<encoding>utf-8</encoding>") || !bytes.contains("<tax>brutto</tax>"))
        return QString();
    bytes.replace("<encoding>utf-8</encoding>", "<encoding>UTF-8</encoding>");
    bytes.replace("<tax>brutto</tax>", "<tax>Netto</tax>");
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? path : QString();
}

} // namespace

// Open a project, press OK without a change in every dialog that edits it, save: the file
// keeps its bytes.
class TestUnchangedOk : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        TTarvPlatform::SetOpenHandler([](const QString &, bool) { return true; });
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void okEverywhereKeepsTheFile_data()
    {
        QTest::addColumn<QString>("original");
        const QString data = QStringLiteral(KALUMO_TEST_DATA "/");
        // Plain project: fields of every kind, articles with options.
        QTest::newRow("hofladen") << data + QStringLiteral("ui/hofladen.kmo");
        // Descriptions with "#br#", CR LF in headings and multi-line values and the comment.
        QTest::newRow("line breaks") << data + QStringLiteral("ui/unchanged/zeilen.kmo");
        // No-break spaces, line separators and lone CRs in memos, edits and lists.
        QTest::newRow("special spaces") << data + QStringLiteral("ui/unchanged/sonderzeichen.kmo");
        // Values longer than a single-line edit holds by default.
        QTest::newRow("long values") << data + QStringLiteral("ui/unchanged/lang.kmo");
        const QString atLimit = projectAtTheTextLimit(m_dir.filePath(QStringLiteral("grenze.kmo")));
        QVERIFY(!atLimit.isEmpty());
        QTest::newRow("texts at the limit") << atLimit;
        const QString longChoices = projectWithLongChoiceLists(m_dir.filePath(QStringLiteral("auswahl.kmo")));
        QVERIFY(!longChoices.isEmpty());
        QTest::newRow("choice lists of 1,000,000 characters") << longChoices;
        const QString ownSpellings = projectWithOwnSpellings(m_dir.filePath(QStringLiteral("schreibweisen.kmo")));
        QVERIFY(!ownSpellings.isEmpty());
        QTest::newRow("encoding \"UTF-8\", prices \"Netto\"") << ownSpellings;
        const QString oldNumbers = projectWithOldNumbers(m_dir.filePath(QStringLiteral("zahlen.kmo")));
        QVERIFY(!oldNumbers.isEmpty());
        QTest::newRow("sizes and lengths that are no whole numbers") << oldNumbers;
    }

    void okEverywhereKeepsTheFile()
    {
        QFETCH(QString, original);
        TScriptedMessages messages;
        TfrmMain w;
        w.show();
        QVERIFY(w.commands().OpenFile(original));
        const TProject &project = w.project();
        QVERIFY(!project.ListField.empty() || !project.ListArtikel.empty());

        for (int row = 0; row < int(project.ListField.size()); ++row) {
            TDialogRunner::setNextAnswer(pressOk);
            w.fieldCommands().editField(row);
        }
        for (int row = 0; row < int(project.ListArtikel.size()); ++row) {
            TDialogRunner::setNextAnswer(okOnOptionsThenArticle);
            w.artikelCommands().editArtikel(row);
        }
        TDialogRunner::setNextAnswer(pressOk);
        w.settingsCommands().btErwEinstellungenClick();
        TDialogRunner::setNextAnswer(pressOk);
        w.settingsCommands().Eigen1Click();
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        QCOMPARE(messages.texts(), QStringList());

        const QString saved = m_dir.filePath(QStringLiteral("gespeichert-") + QFileInfo(original).fileName());
        TFileDialog::setNextFileName(saved);
        QCOMPARE(w.commands().actSaveAsExecute(), TProjectCommands::SaveResult::Saved);
        const QByteArray before = readAll(original);
        const QByteArray after = readAll(saved);
        if (after != before) {
            // The first difference, readable.
            qsizetype at = 0;
            while (at < before.size() && at < after.size() && before[at] == after[at])
                ++at;
            QCOMPARE(after.mid(std::max<qsizetype>(0, at - 60), 160), before.mid(std::max<qsizetype>(0, at - 60), 160));
        }
        QCOMPARE(after.size(), before.size());
    }
};

QTEST_MAIN(TestUnchangedOk)
#include "tst_unchangedok.moc"
