// A long choice list in its dialog, on the offscreen platform: the radio-button and drop-down
// dialogs and the option dialog of a selection, each made once as at start-up, open a list of
// 1,000,000 or 10,000,000 characters (LoadFromObject, then shown and drawn) and close with OK
// unchanged (the checks, then SaveToObject). Prints the time to open, of it LoadFromObject, the
// time of OK and the peak memory. Each case runs in a process of its own.
//
// usage: bench_choicelist [resources folder]                  every case
//        bench_choicelist <radio|dropdown|selection> <N> [resources folder]

#include "BenchSupport.h"
#include "dialogs/EditArtikelOptionDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "model/DropDownField.h"
#include "model/RadioField.h"
#include "model/SelectOption.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Entries of 20 characters, "#" between them, as a list typed in the dialog is saved.
QString choiceList(qsizetype characters)
{
    const QString entry = QStringLiteral("Auswahl mit Text Nr#");
    return entry.repeated(characters / entry.size()) + QString(characters % entry.size(), QLatin1Char('x'));
}

struct Times
{
    qint64 loadMs = 0;
    qint64 openMs = 0;
    qint64 okMs = 0;
    bool same = false;
};

// Opens `dialog` on `object` and closes it with OK into `saved`.
template <typename Dialog, typename Object> Times openAndOk(Dialog &dialog, const Object &object, Object &saved)
{
    Times t;
    QElapsedTimer timer;
    timer.start();
    dialog.LoadFromObject(object);
    t.loadMs = timer.elapsed();
    dialog.show();
    QApplication::processEvents();
    t.openMs = timer.restart();
    dialog.done(QDialog::Accepted);
    dialog.SaveToObject(saved);
    QApplication::processEvents();
    t.okMs = timer.elapsed();
    return t;
}

template <typename Field> Field choiceField(const QString &choices)
{
    Field field;
    field.Name = QStringLiteral("versand");
    field.Beschriftung = QStringLiteral("Versand");
    field.Felder = choices;
    return field;
}

int runCase(const QString &name, qsizetype characters)
{
    const QString choices = choiceList(characters);
    Times t;
    const long startMb = peakRssKb() / 1024;
    if (name == QLatin1String("radio")) {
        TfrmRadioButtons dialog;
        dialog.ClearAll();
        TRadioField saved;
        t = openAndOk(dialog, choiceField<TRadioField>(choices), saved);
        t.same = saved.Felder == choices;
    } else if (name == QLatin1String("dropdown")) {
        TfrmListBox dialog;
        dialog.ClearAll();
        TDropDownField saved;
        t = openAndOk(dialog, choiceField<TDropDownField>(choices), saved);
        t.same = saved.Felder == choices;
    } else if (name == QLatin1String("selection")) {
        TfrmEditArtikelOption dialog;
        TSelectOption option;
        option.beschriftung = QStringLiteral("Größe");
        option.defaultWert = choices;
        TSelectOption saved;
        t = openAndOk(dialog, option, saved);
        t.same = saved.defaultWert == choices;
    } else {
        std::fprintf(stderr, "no case %s\n", qPrintable(name));
        return 1;
    }
    std::printf("%-9s %10lld characters  open %6lld ms (LoadFromObject %6lld ms)  OK %4lld ms  %s  "
                "peak RSS %ld MB (before %ld MB)\n",
                qPrintable(name), qint64(characters), t.openMs, t.loadMs, t.okMs, t.same ? "same text" : "TEXT CHANGED",
                peakRssKb() / 1024, startMb);
    std::fflush(stdout);
    return t.same ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useThrowawayHome(home);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool one = args.size() > 2;
    const QString resources = args.value(one ? 3 : 1, QStringLiteral(KALUMO_BENCH_RESOURCES));
    TTarvPlatform::SetApplicationFolderOverride(resources);
    if (one)
        return runCase(args.at(1), args.at(2).toLongLong());

    QList<QStringList> runs;
    for (const char *name : {"radio", "dropdown", "selection"})
        for (const char *size : {"1000000", "10000000"})
            runs << QStringList {QString::fromLatin1(name), QString::fromLatin1(size), resources};
    return runEachInItsOwnProcess(runs);
}
