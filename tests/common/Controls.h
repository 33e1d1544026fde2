#pragma once

#include <QObject>
#include <QString>

#include <cstdlib>

// The child of `owner` named `name`, of kind T. A control that is missing or of another kind
// stops the test at once: every later step would only report a null pointer.
template <typename T> T *findControl(const QObject *owner, const char *name)
{
    T *c = owner->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("control %s missing", name);
    return c;
}
