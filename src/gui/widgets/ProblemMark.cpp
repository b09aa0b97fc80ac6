#include "ProblemMark.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace talvane::problemmark {

namespace {

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Base).lightnessF() < 0.5;
}

// Amber reads as a warning on both grounds; on a light one the frame takes a
// darker shade so that it stands out from white as clearly as from black.
QColor frameColour(const QPalette& palette) {
    return isDark(palette) ? QColor(0xf5, 0xa6, 0x23) : QColor(0xa8, 0x4b, 0x00);
}

const QColor kBadgeFill(0xf5, 0xa6, 0x23);
const QColor kBadgeInk(0x1f, 0x17, 0x0a);

} // namespace

qreal badgeSize(qreal controlHeight) {
    return std::clamp(controlHeight * 0.5, 9.0, 16.0);
}

void paintBadge(QPainter& painter, const QRectF& rect, const QColor& ground) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal size = std::min(rect.width(), rect.height());
    const QRectF disc(rect.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
    if (ground.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawEllipse(disc.adjusted(-1, -1, 1, 1));
    }
    painter.setBrush(kBadgeFill);
    painter.setPen(QPen(kBadgeInk, std::max<qreal>(1.0, size / 12)));
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    // The "!" drawn, not typed: legible at nine pixels, whatever the font.
    const qreal stroke = std::max<qreal>(1.6, size * 0.16);
    const qreal x = disc.center().x();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBadgeInk);
    const QRectF bar(x - stroke / 2, disc.top() + size * 0.2, stroke, size * 0.38);
    painter.drawRoundedRect(bar, stroke / 2, stroke / 2);
    const QRectF dot(x - stroke / 2, disc.top() + size * 0.66, stroke, stroke);
    painter.drawEllipse(dot);
    painter.restore();
}

void paintFrame(QPainter& painter, const QRectF& rect, const QPalette& palette) {
    painter.save();
    QPen pen(frameColour(palette), 2);
    pen.setDashPattern({2.0, 1.5}); // in pen widths: 4 px on, 3 px off
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace talvane::problemmark
