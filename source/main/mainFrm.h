#pragma once

#include <QMainWindow>

// The main window. (Skeleton: the main-window work builds the tabs, menus and commands.)
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;
};
