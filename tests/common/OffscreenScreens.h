#pragma once

// Screens of given sizes for a test on the offscreen platform: call before the application
// object is made; `folder` holds the configuration while the test runs.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

inline void useOffscreenScreens(const QList<QRect> &screens, const QTemporaryDir &folder)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    QStringList entries;
    for (const QRect &s : screens)
        entries << QStringLiteral(R"({"name": "%1x%2", "x": %3, "y": %4, "width": %1, "height": %2,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                       .arg(s.width())
                       .arg(s.height())
                       .arg(s.x())
                       .arg(s.y());
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(QStringLiteral(R"({"screens": [%1]})").arg(entries.join(QStringLiteral(", "))).toUtf8()) < 0)
        qFatal("screen configuration not written");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
}
