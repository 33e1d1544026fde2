#include "DialogSet.h"

#include <QWidget>

TDialogSet::TDialogSet(QWidget *owner) : m_owner(owner) {}

TDialogSet::~TDialogSet() = default;
