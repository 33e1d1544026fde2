#include "WindowPlacement.h"

#include <algorithm>

namespace {

// One direction of a window: where its client starts and how long it is.
struct Span
{
    int start;
    int length;
};

// Fits the client span with the frame parts `before` and `after` into the area span.
Span fitted(int areaStart, int areaLength, int before, int after, Span client, int minimum)
{
    const int room = areaLength - before - after;
    const int length = std::max({minimum, std::min(client.length, room), 1});
    const int frameLength = before + length + after;
    int frameStart = client.start - before;
    // The far end first, then the near one, which wins when the frame is longer than the area.
    frameStart = std::min(frameStart, areaStart + areaLength - frameLength);
    frameStart = std::max(frameStart, areaStart);
    return {frameStart + before, length};
}

} // namespace

namespace WindowPlacement {

QRect opening(const QRect &available, const QMargins &frame, const QSize &wished, const QSize &minimum)
{
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = wished.boundedTo(room).expandedTo(minimum);
    QRect framed(QPoint(), size.grownBy(frame));
    framed.moveCenter(available.center());
    return keptInside(available, frame, framed.marginsRemoved(frame), minimum);
}

QRect keptInside(const QRect &available, const QMargins &frame, const QRect &client, const QSize &minimum)
{
    const Span x = fitted(available.x(), available.width(), frame.left(), frame.right(), {client.x(), client.width()},
                          minimum.width());
    const Span y = fitted(available.y(), available.height(), frame.top(), frame.bottom(), {client.y(), client.height()},
                          minimum.height());
    return {x.start, y.start, x.length, y.length};
}

} // namespace WindowPlacement
