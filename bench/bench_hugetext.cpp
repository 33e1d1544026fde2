// One huge text in a valid project: the main window on the offscreen platform opens a project
// whose one text is as long as a project may hold it (TextLimit::kMaxLineLength characters in a
// single-line text, TextLimit::kMaxMemoLength in a memo), a given number of characters or
// 250 MiB long, then shows every tab and every dialog that shows a text of the project. Prints
// the time to open (or refuse) the file, the time for every tab and dialog, and the peak memory.
// Each case runs in a process of its own; the file is written piece by piece, so its text does
// not count against the window's memory.
//
// usage: bench_hugetext [resources folder]                     every case
//        bench_hugetext <case> <limit|huge|N> [resources folder] N: characters
//        bench_hugetext all-at-limit [resources folder]          every text of the project at its limit

#include "BenchProject.h"
#include "BenchSupport.h"
#include "common/TextLimitProject.h"
#include "files/ProjectFile.h"
#include "main/ArtikelCommands.h"
#include "main/FieldCommands.h"
#include "main/ProjectCommands.h"
#include "main/SettingsCommands.h"
#include "main/mainFrm.h"
#include "model/InputOption.h"
#include "model/PageBuffer.h"
#include "model/ZwField.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/TextLimit.h"
#include "shared/tools/UserMessages.h"
#include "shared/tools/XmlElement.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

long peakRssMb()
{
    return peakRssKb() / 1024;
}

const QString kMarker = QStringLiteral("@@TEXT@@");

// Where the text goes, what it is made of, and the sizes the whole run measures.
enum class Fill { Run, Lines, Base64 };

struct Case
{
    const char *name;
    const char *place;
    Fill fill;
    const char *lineEnd; // in the file, for Fill::Lines
    bool memo;
    std::initializer_list<const char *> sizes;
};

// One unbroken run of letters is the worst case for a memo; lines are lines of 20 characters;
// base64 is one line as an image inlined in HTML has it.
const Case kCases[] = {
    {"title", "title", Fill::Run, nullptr, false, {"limit", "huge"}},
    {"form-mailer", "form-mailer", Fill::Run, nullptr, false, {"limit", "huge"}},
    {"field-label", "field-label", Fill::Run, nullptr, false, {"limit", "huge"}},
    {"article-name", "article-name", Fill::Run, nullptr, false, {"limit", "huge"}},
    {"option-label", "option-label", Fill::Run, nullptr, false, {"limit", "huge"}},
    {"intro-lines", "intro", Fill::Lines, "\n", true, {"150000", "1000000", "limit", "huge"}},
    {"intro-base64", "intro", Fill::Base64, nullptr, true, {"1000000"}},
    {"intro-run", "intro", Fill::Run, nullptr, true, {"100000", "1000000", "limit"}},
    {"mailtext", "mailtext", Fill::Lines, "\n", true, {"limit", "huge"}},
    {"comment", "comment", Fill::Lines, "&#xD;\n", true, {"limit", "huge"}},
    {"heading", "heading", Fill::Lines, "&#xD;\n", true, {"limit", "huge"}},
    {"description", "description", Fill::Lines, "#br#", true, {"limit", "huge"}},
};

// A project with every kind of place a text can stand in; `text` goes into the place named.
TProject makeProject(const QString &place, const QString &text)
{
    TProject p = makeBenchProject(2, 5);
    auto heading = std::make_unique<TZwField>();
    heading->Beschriftung = QStringLiteral("<h3>Lieferung</h3>");
    p.ListField.push_back(std::move(heading));
    auto engraving = std::make_unique<TInputOption>();
    engraving->beschriftung = QStringLiteral("Gravur");
    p.ListArtikel[0]->listOptionen.push_back(std::move(engraving));
    const auto setting = [&](const char *name) { p.settings.setText(QString::fromLatin1(name), text); };
    if (place == QLatin1String("title"))
        setting("edtTitel");
    else if (place == QLatin1String("form-mailer"))
        setting("cboFormMailer");
    else if (place == QLatin1String("intro"))
        setting("memoEinleitung");
    else if (place == QLatin1String("mailtext"))
        setting("memoMailtext");
    else if (place == QLatin1String("comment"))
        p.ExtSettings.ProjectSettings.comment = text;
    else if (place == QLatin1String("field-label"))
        p.ListField[0]->Beschriftung = text;
    else if (place == QLatin1String("heading"))
        p.ListField.back()->Beschriftung = text;
    else if (place == QLatin1String("article-name"))
        p.ListArtikel[0]->name = text;
    else if (place == QLatin1String("description"))
        p.ListArtikel[0]->beschreibung = text;
    else if (place == QLatin1String("option-label"))
        p.ListArtikel[0]->listOptionen.back()->beschriftung = text;
    return p;
}

// The project with every text at the limit.
TProject makeAllAtLimit()
{
    TProject p = makeProject(QString(), QString());
    fillEveryTextToTheLimit(p);
    return p;
}

// Writes the project of `c` with its text `characters` long as an edit counts it (a line break
// in a memo counts as one), or about 250 MiB of file when `characters` is 0.
bool writeCase(const QString &path, const Case &c, qint64 characters)
{
    const QByteArray bytes =
        XmlDocument::toBytes(ProjectFile::ToXml(makeProject(QString::fromLatin1(c.place), kMarker)));
    const qsizetype at = bytes.indexOf(kMarker.toUtf8());
    QByteArray unit;
    if (c.fill == Fill::Lines) {
        // 20 characters, the line break counted as one.
        unit = QByteArray("Zeile mit mehr Text") + c.lineEnd;
    } else if (c.fill == Fill::Run) {
        unit = QByteArray(20, 'x');
    } else {
        // As a compressed image encodes: random bytes.
        QByteArray random(15 * 4096, Qt::Uninitialized);
        quint32 seed = 2026;
        for (char &b : random) {
            seed = seed * 1664525u + 1013904223u;
            b = char(seed >> 24);
        }
        unit = random.toBase64();
    }
    const qint64 perUnit = c.fill == Fill::Base64 ? unit.size() : 20;
    const qint64 units = characters == 0 ? qint64(250) * 1024 * 1024 / unit.size() : characters / perUnit;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.left(at)) != at)
        return false;
    const QByteArray chunk = unit.size() >= 65536 ? unit : unit.repeated(65536 / unit.size());
    const qint64 perChunk = chunk.size() / unit.size();
    qint64 left = units;
    for (; left >= perChunk; left -= perChunk)
        if (file.write(chunk) != chunk.size())
            return false;
    const QByteArray rest = unit.repeated(left) + QByteArray(characters == 0 ? 0 : characters % perUnit, 'x') +
                            bytes.mid(at + kMarker.size());
    return file.write(rest) == rest.size();
}

// Records the refusal instead of showing a window.
class TLoggedMessages : public TMessageBackend
{
public:
    QString last;
    void showMessage(const QString &text) override { last = text; }
    int showAlert(const QString &text, TAlertStyle, const QStringList &) override
    {
        last = text;
        return -1;
    }
};

void paintAndCancel(QDialog &dialog)
{
    dialog.repaint();
    QApplication::processEvents();
    dialog.done(QDialog::Rejected);
}

// Shows every tab, then every dialog that shows a text of the project, and closes each.
void showEverything(TfrmMain &w)
{
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        w.repaint();
        QApplication::processEvents();
    }
    tabs->setCurrentIndex(0);
    for (int row = 0; row < int(w.project().ListField.size()); ++row) {
        TDialogRunner::setNextAnswer(paintAndCancel);
        w.fieldCommands().editField(row);
    }
    for (int row = 0; row < int(w.project().ListArtikel.size()); ++row) {
        TDialogRunner::setNextAnswer([](QDialog &dialog) {
            dialog.repaint();
            auto *options = dialog.findChild<QTableWidget *>(QStringLiteral("lstOptionen"));
            auto *edit = dialog.findChild<QPushButton *>(QStringLiteral("btEdit"));
            for (int option = 0; option < options->rowCount(); ++option) {
                options->setCurrentCell(option, 0);
                TDialogRunner::setNextAnswer(paintAndCancel);
                edit->click();
            }
            paintAndCancel(dialog);
        });
        w.artikelCommands().editArtikel(row);
    }
    TDialogRunner::setNextAnswer(paintAndCancel);
    w.settingsCommands().btErwEinstellungenClick();
    TDialogRunner::setNextAnswer(paintAndCancel);
    w.settingsCommands().Eigen1Click();
}

int runCase(const QString &name, const QString &size)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.kmo"));
    bool written = false;
    if (name == QLatin1String("all-at-limit")) {
        written = ProjectFile::SaveFile(makeAllAtLimit(), path).isEmpty();
    } else {
        for (const Case &c : kCases) {
            if (name != QLatin1String(c.name))
                continue;
            const qint64 limit = c.memo ? TextLimit::kMaxMemoLength : TextLimit::kMaxLineLength;
            const qint64 characters = size == QLatin1String("limit")  ? limit
                                      : size == QLatin1String("huge") ? 0
                                                                      : size.toLongLong();
            written = (characters > 0 || size == QLatin1String("huge")) && writeCase(path, c, characters);
        }
    }
    if (!written) {
        std::fprintf(stderr, "cannot write the case %s\n", qPrintable(name));
        return 1;
    }

    TfrmMain w;
    w.resize(1280, 680);
    w.show();
    QApplication::processEvents();
    TLoggedMessages messages;
    UserMessages::install(&messages);
    const long startMb = peakRssMb();

    QElapsedTimer timer;
    timer.start();
    const bool opened = w.commands().OpenFile(path);
    QApplication::processEvents();
    const qint64 openMs = timer.elapsed();
    const long openMb = peakRssMb();
    timer.restart();
    if (opened)
        showEverything(w);
    const qint64 shownMs = timer.elapsed();
    const QString reason = messages.last.section(QLatin1Char('\n'), 1);
    std::printf("%-13s %-7s file %7.1f MB  %s in %6lld ms  every tab and dialog %6lld ms  "
                "peak RSS: window %ld MB, after open %ld MB, after showing %ld MB%s%s\n",
                qPrintable(name), qPrintable(size), QFileInfo(path).size() / 1048576.0, opened ? "opened " : "refused",
                openMs, shownMs, startMb, openMb, peakRssMb(), reason.isEmpty() ? "" : "\n    ", qPrintable(reason));
    std::fflush(stdout);
    UserMessages::install(nullptr);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useThrowawayHome(home);
    PageBuffer::keepFreedMemory();
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool one = args.size() > 1 && (args.at(1) == QLatin1String("all-at-limit") || args.size() > 2);
    const int resourcesAt = !one ? 1 : args.at(1) == QLatin1String("all-at-limit") ? 2 : 3;
    const QString resources = args.value(resourcesAt, QStringLiteral(KALUMO_BENCH_RESOURCES));
    TTarvPlatform::SetApplicationFolderOverride(resources);
    if (one)
        return runCase(args.at(1), args.at(1) == QLatin1String("all-at-limit") ? QStringLiteral("limit") : args.at(2));

    QList<QStringList> runs;
    for (const Case &c : kCases)
        for (const char *size : c.sizes)
            runs << QStringList {QString::fromLatin1(c.name), QString::fromLatin1(size), resources};
    runs << QStringList {QStringLiteral("all-at-limit"), resources};
    return runEachInItsOwnProcess(runs);
}
