// Page generation speed and memory: 100, 1,000 and 10,000 articles (two options each) plus
// 200 form fields. Each size runs in its own process so its peak memory is its own.
//
// usage: bench_generator [resources folder]

#include "model/ArtikelField.h"
#include "model/CheckBoxField.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/GenHTML.h"
#include "model/MehrzField.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "shared/tools/TarvPlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

TProject makeProject(int articles, int fields)
{
    TProject p;
    p.ExtSettings.tax = QStringLiteral("brutto");
    p.settings.setChecked(QStringLiteral("chkCaptcha"), true);
    for (int n = 0; n < fields; ++n) {
        std::unique_ptr<TFormField> f;
        switch (n % 5) {
        case 0:
            f = std::make_unique<TEinzField>();
            break;
        case 1: {
            auto m = std::make_unique<TMehrzField>();
            m->maxLaenge = QStringLiteral("200");
            m->zeichenAnzeige = true;
            f = std::move(m);
            break;
        }
        case 2: {
            auto r = std::make_unique<TRadioField>();
            r->Felder = QStringLiteral("eins#zwei#drei");
            f = std::move(r);
            break;
        }
        case 3: {
            auto d = std::make_unique<TDropDownField>();
            d->Felder = QStringLiteral("Bitte wählen#A#B#C");
            d->Groesse = QStringLiteral("1");
            f = std::move(d);
            break;
        }
        default:
            f = std::make_unique<TCheckBoxField>();
            break;
        }
        f->Name = QStringLiteral("feld%1").arg(n);
        f->Beschriftung = QStringLiteral("Feld %1").arg(n);
        f->Pflicht = n % 2 == 0;
        f->Cookie = n % 3 == 0;
        p.ListField.push_back(std::move(f));
    }
    for (int n = 0; n < articles; ++n) {
        auto a = std::make_unique<TArtikelField>();
        a->artikelNummer = QStringLiteral("A-%1").arg(n);
        a->name = QStringLiteral("Artikel %1").arg(n);
        a->beschreibung = QStringLiteral("Beschreibung des Artikels %1\r\nzweite Zeile").arg(n);
        a->preis = 9.95 + n % 100;
        a->mwst = n % 3 == 0 ? 7 : 19;
        a->artikelTyp = n % 3;
        auto size = std::make_unique<TSelectOption>();
        size->beschriftung = QStringLiteral("Größe");
        size->defaultWert = QStringLiteral("S#M#L#XL");
        a->listOptionen.push_back(std::move(size));
        auto colour = std::make_unique<TSelectPriceOption>();
        colour->beschriftung = QStringLiteral("Farbe");
        for (int k = 0; k < 3; ++k) {
            auto e = std::make_unique<TPriceOptionElement>();
            e->name = QStringLiteral("Farbe %1").arg(k);
            e->preis = k * 1.5;
            colour->elements.push_back(std::move(e));
        }
        a->listOptionen.push_back(std::move(colour));
        p.ListArtikel.push_back(std::move(a));
    }
    return p;
}

void runOne(int articles, const QString &resources)
{
    const TProject project = makeProject(articles, 200);
    TCodeExportContext ctx;
    ctx.resourceFolder = resources;
    ctx.scrambleKey = 0x5A;
    ctx.languageText = [](const QString &) { return QStringLiteral("Bitte prüfen"); };
    const int runs = articles >= 10000 ? 5 : 11;
    std::vector<double> ms;
    qsizetype size = 0;
    rusage before {};
    getrusage(RUSAGE_SELF, &before);
    const long faultsBefore = before.ru_minflt;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        TGenHTML gen(project, ctx);
        size = gen.GenCode().size();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Minor page faults per generation: on virtual machines they cost more than the text work.
    std::printf("%6d articles + 200 fields: median %8.2f ms  (min %8.2f ms)  page %6.2f MB  peak RSS %7.1f MB"
                "  faults/run %6ld\n",
                articles, ms[ms.size() / 2], ms.front(), double(size) * 2 / (1024 * 1024),
                double(usage.ru_maxrss) / 1024, (usage.ru_minflt - faultsBefore) / runs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString resources = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!resources.isEmpty())
        TTarvPlatform::SetApplicationFolderOverride(resources);
    for (int articles : {100, 1000, 10000}) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            runOne(articles, resources);
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
    }
    return 0;
}
