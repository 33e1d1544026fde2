#include "main/mainFrm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalumo"));
    TfrmMain window;
    window.show();
    return QApplication::exec();
}
