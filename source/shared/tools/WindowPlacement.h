#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a top-level window goes so that it lies whole, frame included, within its screen's
// available area. Geometries are the client's, without the frame, as QWidget::geometry() has
// them; `frame` is what the window manager draws around the client.
namespace WindowPlacement {

// The frame assumed until the window manager's own is known, which is only once it has framed the
// mapped window. Common desktops draw title bars of about 20 to 38 px and borders of up to 5 px;
// erring on the large side costs a few pixels of a window bounded by the screen, erring on the
// small side would push its bottom off the screen until corrected.
inline constexpr QMargins kAssumedFrame {8, 40, 8, 8};

// The client geometry at opening: `wished` where it fits, otherwise as large as the area allows
// but never smaller than `minimum`; the frame centred in the area.
QRect opening(const QRect &available, const QMargins &frame, const QSize &wished, const QSize &minimum);

// `client` unchanged when it fits with its frame; otherwise made smaller where it is too large
// (never below `minimum`) and moved the least that brings it inside. Along a direction in which
// even the minimum does not fit, the frame starts at the area's start, so that the title bar and
// the menu stay within reach and only the far end spills over.
QRect keptInside(const QRect &available, const QMargins &frame, const QRect &client, const QSize &minimum);

} // namespace WindowPlacement
