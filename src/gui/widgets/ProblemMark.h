#pragma once

#include <QPalette>
#include <QRectF>

class QPainter;

// The one look of "this will not work as meant in the game", shared by key
// boxes and tab headers: a round amber badge with a dark "!", outlined, so its
// shape carries the meaning where its colour cannot; and, around a box, a
// dashed frame. Both hold up in light and dark palettes and at any scale.
namespace talvane::problemmark {

// The badge's diameter for a control of this height, in device-independent pixels.
qreal badgeSize(qreal controlHeight);

// The badge in the middle of rect. With a valid ground colour, a ring of it
// keeps the badge clear of text that runs under it.
void paintBadge(QPainter& painter, const QRectF& rect, const QColor& ground = QColor());

// A dashed frame just inside rect.
void paintFrame(QPainter& painter, const QRectF& rect, const QPalette& palette);

} // namespace talvane::problemmark
