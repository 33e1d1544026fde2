#pragma once

// Pictures of windows and dialogs on a real X server, for a look by a person and a few checks
// that catch an empty, unreadable or clipped window. Used by the tst_shots_* programs, which
// CTest runs through xvfb-run (see kalumo_screenshot_test in tests/ui/CMakeLists.txt).

#include "shared/tools/FormHelper.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace Screenshot {

inline bool onRealDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

inline QString folder()
{
    return QStringLiteral(KALUMO_SCREENSHOT_DIR);
}

// Shows `w` (when hidden), waits until it is drawn, saves `<folder>/<name>.png` and checks that
// it holds more than one flat colour. Returns an error text, empty when all is well.
inline QString take(QWidget *w, const QString &name)
{
    QDir().mkpath(folder());
    if (!w->isVisible())
        w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return QStringLiteral("%1: window not exposed").arg(name);
    QTest::qWait(150);
    QImage shot;
    if (QScreen *screen = w->screen())
        shot = screen->grabWindow(w->winId()).toImage();
    if (shot.isNull() || shot.width() < 10)
        shot = w->grab().toImage();
    const QString file = folder() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!shot.save(file))
        return QStringLiteral("%1: not saved").arg(file);
    QHash<QRgb, int> counts;
    const QImage img = shot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            ++counts[img.pixel(x, y)];
    int most = 0;
    for (int c : std::as_const(counts))
        most = std::max(most, c);
    const int samples = std::max(1, (img.width() / 2) * (img.height() / 2));
    if (counts.size() <= 8 || most >= samples * 98 / 100)
        return QStringLiteral("%1: looks empty").arg(file);
    // Nothing squeezed below what its layout needs.
    if (w->minimumSizeHint().width() > w->width() || w->minimumSizeHint().height() > w->height())
        return QStringLiteral("%1: smaller than its layout needs").arg(file);
    // A dialog's controls scroll only where its screen has no room to show them whole.
    if (const auto *body = w->findChild<QScrollArea *>(QStringLiteral("dialogBody"), Qt::FindDirectChildrenOnly)) {
        const QSize hidden = (body->widget()->size() - body->viewport()->size()).expandedTo(QSize(0, 0));
        const QSize room = w->screen()->availableGeometry().size().shrunkBy(TFormHelper::WindowFrame(w));
        if (!hidden.isNull() && w->width() + hidden.width() <= room.width() &&
            w->height() + hidden.height() <= room.height())
            return QStringLiteral("%1: scrolls though the screen has room").arg(file);
    }
    return QString();
}

// Visible labels and buttons of `w` whose text is empty though they are meant to show one:
// a missing translation shows as an empty caption.
inline QStringList emptyCaptions(const QWidget *w)
{
    QStringList names;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisibleTo(w) && l->text().isEmpty() && l->pixmap().isNull() && !l->objectName().isEmpty()
            && !l->objectName().startsWith(QLatin1String("qt_")))
            names << l->objectName();
    for (const QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(w) && b->text().isEmpty() && b->icon().isNull() && !b->objectName().isEmpty()
            && !b->objectName().startsWith(QLatin1String("qt_")))
            names << b->objectName();
    return names;
}

} // namespace Screenshot
