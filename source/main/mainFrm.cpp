#include "mainFrm.h"

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kalumo"));
    resize(900, 640);
}

TfrmMain::~TfrmMain() = default;
