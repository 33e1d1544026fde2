// Saves and opens projects of many articles and reports time and peak memory.
//   bench_projectfile            runs 1,000 and 10,000 articles and the long memo, each in a
//                                process of its own
//   bench_projectfile <count> [copy-to]   one size, optionally keeping the file
//   bench_projectfile memo [lines]        a memo of short lines (50,000, as many as one memo
//                                          may hold)
//   bench_projectfile crafted [kind]      crafted files that must be refused quickly and in
//                                          little memory: attributes, elements, field, text
#include "BenchSupport.h"
#include "files/ProjectFile.h"
#include "model/ArtikelField.h"
#include "model/EinzField.h"
#include "model/InputOption.h"
#include "model/Project.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "shared/tools/TextLimit.h"
#include "shared/tools/UserMessages.h"
#include "shared/tools/XmlElement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Articles as a shop keeps them: a description, a link, and a few options of every kind.
TProject makeProject(int articles)
{
    TProject p;
    for (int i = 0; i < 20; ++i) {
        auto f = std::make_unique<TEinzField>();
        f->Name = QStringLiteral("feld%1").arg(i);
        f->Beschriftung = QStringLiteral("Feld %1:").arg(i);
        f->Groesse = QStringLiteral("30");
        p.ListField.push_back(std::move(f));
    }
    for (int i = 0; i < articles; ++i) {
        auto a = std::make_unique<TArtikelField>();
        a->name = QStringLiteral("Artikel Nummer %1").arg(i);
        a->artikelNummer = QStringLiteral("ART-%1").arg(i, 6, 10, QLatin1Char('0'));
        a->beschreibung =
            QStringLiteral("Eine Beschreibung mit zwei Zeilen,\r\ndamit etwas zu lesen ist & <b>mehr</b>.");
        a->preis = 9.95 + i;
        a->mwst = i % 2 ? 19 : 7;
        a->artikelTyp = i % 3;
        a->link = QStringLiteral("https://shop.example.com/artikel/%1").arg(i);
        a->linklabel = QStringLiteral("Details");
        auto input = std::make_unique<TInputOption>();
        input->beschriftung = QStringLiteral("Gravur");
        a->listOptionen.push_back(std::move(input));
        auto select = std::make_unique<TSelectOption>();
        select->beschriftung = QStringLiteral("Größe");
        select->defaultWert = QStringLiteral("S#M#L#XL");
        a->listOptionen.push_back(std::move(select));
        auto price = std::make_unique<TSelectPriceOption>();
        price->beschriftung = QStringLiteral("Farbe");
        for (int k = 0; k < 3; ++k) {
            auto e = std::make_unique<TPriceOptionElement>();
            e->name = QStringLiteral("Farbe %1").arg(k);
            e->preis = k * 1.5;
            price->elements.push_back(std::move(e));
        }
        a->listOptionen.push_back(std::move(price));
        p.ListArtikel.push_back(std::move(a));
    }
    return p;
}

// Saves `project` to `path` and opens it again into `loaded`, timing both (and taking the peak
// memory after the save); false after a failure, which is reported.
bool saveAndOpen(const TProject &project, const QString &path, TProject &loaded, qint64 &saveMs, qint64 &loadMs,
                 long *savedKb = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    const QString error = ProjectFile::SaveFile(project, path);
    saveMs = timer.elapsed();
    if (savedKb)
        *savedKb = peakRssKb();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
        return false;
    }
    timer.restart();
    const bool ok = ProjectFile::LoadXML(path, loaded);
    loadMs = timer.elapsed();
    return ok;
}

int runOne(int articles, const QString &keep)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.kmo"));
    const long baseKb = peakRssKb();
    const TProject project = makeProject(articles);
    const long builtKb = peakRssKb();

    TProject loaded;
    qint64 saveMs = 0;
    qint64 loadMs = 0;
    long savedKb = 0;
    if (!saveAndOpen(project, path, loaded, saveMs, loadMs, &savedKb) || loaded.ListArtikel.size() != size_t(articles))
        return 1;
    const long loadedKb = peakRssKb();
    if (!keep.isEmpty())
        QFile::copy(path, keep);

    std::printf("%6d articles  file %6.1f MB  save %5lld ms  load %5lld ms  "
                "peak RSS: start %ld MB, project built %ld MB, after save %ld MB, after load %ld MB\n",
                articles, QFileInfo(path).size() / 1048576.0, saveMs, loadMs, baseKb / 1024, builtKb / 1024,
                savedKb / 1024, loadedKb / 1024);
    return 0;
}

// Line breaks are converted on every load and save: this must stay linear in their number (a
// conversion that moves the rest of the text at every line break takes seconds here).
int runMemo(int lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memo.kmo"));
    TProject project;
    project.settings.setText(QStringLiteral("memoMailtext"), QStringLiteral("x\n").repeated(lines));

    TProject loaded;
    qint64 saveMs = 0;
    qint64 loadMs = 0;
    if (!saveAndOpen(project, path, loaded, saveMs, loadMs) ||
        loaded.settings.text(QStringLiteral("memoMailtext")).size() != qsizetype(lines) * 2)
        return 1;
    std::printf("memo of %d lines  file %6.1f MB  save %5lld ms  load %5lld ms  peak RSS %ld MB\n", lines,
                QFileInfo(path).size() / 1048576.0, saveMs, loadMs, peakRssKb() / 1024);
    return 0;
}

// A valid project turned into a crafted one, written piece by piece so the file's bytes never
// count against the reader's memory. Each must be refused within seconds and without more
// than about 1.5 GB.
bool writeCraftedFile(const QString &path, const QString &kind)
{
    const QByteArray valid = XmlDocument::toBytes(ProjectFile::ToXml(makeProject(1)));
    QByteArray prefix;
    QByteArray unit;
    QByteArray suffix;
    qint64 repeat = 0;
    const qint64 fill = qint64(250) * 1024 * 1024;
    auto splitAfter = [&](const QByteArray &mark) {
        const qsizetype at = valid.indexOf(mark) + mark.size();
        prefix = valid.left(at);
        suffix = valid.mid(at);
    };
    if (kind == QLatin1String("attributes")) {
        splitAfter("<Prog");
        unit = " a=\"\"";
        repeat = 200000;
    } else if (kind == QLatin1String("elements")) {
        splitAfter("<ItemList>");
        unit = "<a/>";
        repeat = fill / unit.size();
    } else if (kind == QLatin1String("field")) {
        splitAfter("<typ>TEinzField</typ>");
        unit = "<a/>";
        repeat = fill / unit.size();
    } else {
        splitAfter("<cbCryptAddr>");
        suffix.remove(0, 1); // the "0" it held
        unit = QByteArray(1024 * 1024, '7');
        repeat = fill / unit.size();
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(prefix) != prefix.size())
        return false;
    if (kind == QLatin1String("attributes")) {
        // Each attribute needs its own name.
        for (qint64 i = 0; i < repeat; ++i)
            file.write(" a" + QByteArray::number(i) + "=\"\"");
    } else {
        QByteArray chunk = unit.size() >= 65536 ? unit : unit.repeated(65536 / unit.size());
        const qint64 perChunk = chunk.size() / unit.size();
        for (qint64 written = 0; written < repeat; written += perChunk)
            if (file.write(chunk) != chunk.size())
                return false;
    }
    return file.write(suffix) == suffix.size();
}

int runCrafted(const QString &kind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crafted.kmo"));
    if (!writeCraftedFile(path, kind))
        return 1;
    const long beforeKb = peakRssKb();
    TProject project;
    QElapsedTimer timer;
    timer.start();
    const bool ok = ProjectFile::LoadXML(path, project);
    const qint64 ms = timer.elapsed();
    std::printf("crafted %-10s  file %6.1f MB  %s in %5lld ms  peak RSS %ld MB (before %ld MB)\n", qPrintable(kind),
                QFileInfo(path).size() / 1048576.0, ok ? "OPENED" : "refused", ms, peakRssKb() / 1024, beforeKb / 1024);
    return ok ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("memo"))
        return runMemo(args.size() > 2 ? args.at(2).toInt() : int(TextLimit::kMaxMemoLength / 2));
    if (args.size() > 2 && args.at(1) == QLatin1String("crafted"))
        return runCrafted(args.at(2));
    if (args.size() > 1 && args.at(1) == QLatin1String("crafted")) {
        QList<QStringList> runs;
        for (const char *kind : {"attributes", "elements", "field", "text"})
            runs << QStringList {QStringLiteral("crafted"), QString::fromLatin1(kind)};
        return runEachInItsOwnProcess(runs);
    }
    if (args.size() > 1)
        return runOne(args.at(1).toInt(), args.value(2));
    return runEachInItsOwnProcess({{QStringLiteral("1000")}, {QStringLiteral("10000")}, {QStringLiteral("memo")}});
}
