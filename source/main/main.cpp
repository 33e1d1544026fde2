#include "main/mainFrm.h"
#include "model/PageBuffer.h"
#include "shared/tools/TarvApplication.h"

int main(int argc, char *argv[])
{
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
