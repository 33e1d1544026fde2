// Linked into every test program: a modal window that no test answered fails the running test
// at once, where it would otherwise wait for a click until the test's time runs out.
#include "shared/tools/ModalWindows.h"

#include <QCoreApplication>
#include <QTest>

namespace {

void refuseModalWindows()
{
    ModalWindows::refuseWith([](const QString &what) {
        const QByteArray message = "A modal window would wait for an answer no test gave: " + what.toUtf8() +
                                   " (queue one: TDialogRunner::setNextAnswer, TFileDialog::setNextFileName, "
                                   "TScriptedMessages)";
        if (QTest::currentTestFunction())
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        else
            qFatal("%s", message.constData());
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(refuseModalWindows)
