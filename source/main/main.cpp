#include "main/mainFrm.h"
#include "model/PageBuffer.h"
#include "shared/tools/TarvApplication.h"

#include <csignal>

int main(int argc, char *argv[])
{
    // Under a file-size limit the kernel would end the program at the first write past it;
    // ignored, that write fails with EFBIG, which the save reports and survives.
    std::signal(SIGXFSZ, SIG_IGN);
    PageBuffer::keepFreedMemory();
    TTarvApplication app(argc, argv);
    TTarvApplication::setApplicationName(QStringLiteral("Kalumo"));
    TTarvApplication::installDesktopServices();
    TfrmMain window;
    // Project files named on the command line (the desktop's "open with") open after start-up.
    window.openWhenShown(TTarvApplication::arguments().mid(1));
    window.show();
    return TTarvApplication::exec();
}
