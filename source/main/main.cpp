#include "main/mainFrm.h"
#include "shared/tools/TarvApplication.h"

int main(int argc, char *argv[])
{
    TTarvApplication app(argc, argv);
    TTarvApplication::setApplicationName(QStringLiteral("Kalumo"));
    TTarvApplication::installDesktopServices();
    TfrmMain window;
    window.show();
    return TTarvApplication::exec();
}
