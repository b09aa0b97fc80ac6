#include "gui/windows/TextRoom.h"

#include "gui/widgets/TabControl.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVariant>

#include <algorithm>
#include <cstdlib>

namespace talvane {

namespace {

// Key caps show the game's key names, fitted to the cap by their own font.
bool isTextControl(const QWidget* widget) {
    if (widget->inherits("talvane::KeyCap") || qobject_cast<const TabButton*>(widget))
        return false;
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
}

// The room a control's text asks for beyond what it has: {width, height}.
// A word-wrapped label may lack this many pixels of height: its last line's
// descent, which shows no less of the text.
constexpr int kSpareHeight = 2;

// The room a control's text asks for beyond what it has: {width, height}. A
// push button's own least width (the style's) is not its text's: only the
// text and the button's margins count.
QSize textNeed(const QWidget* widget) {
    if (!isTextControl(widget))
        return {0, 0};
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->wordWrap()) {
        const int short_ = label->heightForWidth(label->width()) - label->height();
        return {0, short_ > kSpareHeight ? short_ : 0};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QString text = button->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const QStyle* style = button->style();
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                 style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        return {std::max(0, button->fontMetrics().horizontalAdvance(text) + margins - button->width()), 0};
    }
    return {std::max(0, widget->sizeHint().width() - widget->width()), 0};
}

bool isFixedSize(const QWidget* widget) {
    return widget->minimumSize() == widget->maximumSize();
}

// How far the walks moved and grew a control, kept on it so that the room can
// be given back (QRect(moved right, moved down, grown wider, grown taller)).
// A tab control's pages are left out: it lays them out itself.
constexpr char kGrowth[] = "talvaneTextRoomGrowth";

void setGeometryNoted(QWidget* widget, const QRect& now) {
    const QRect was = widget->geometry();
    if (now == was)
        return;
    if (!qobject_cast<const TabControl*>(widget->parentWidget())) {
        const QRect growth = widget->property(kGrowth).toRect();
        widget->setProperty(kGrowth, QRect(growth.x() + now.x() - was.x(), growth.y() + now.y() - was.y(),
                                           growth.width() + now.width() - was.width(),
                                           growth.height() + now.height() - was.height()));
    }
    if (isFixedSize(widget))
        widget->setFixedSize(now.size());
    if (widget->isWindow())
        widget->resize(now.size());
    else
        widget->setGeometry(now);
}

// Whether the size changed.
bool setSize(QWidget* widget, QSize size) {
    if (size == widget->size())
        return false;
    setGeometryNoted(widget, QRect(widget->geometry().topLeft(), size));
    return true;
}

// One axis of a container's children: each child's growth moves the children
// that start at or past its far edge by as much (the largest push wins, so a
// column moves once however many of its controls grew), and a child that spans
// a grown one grows to keep spanning it.
struct Span {
    int start, end; // as laid out, before any growth
    int grow;       // what the child itself needs
    int shift = 0;  // how far it moves
    int extra = 0;  // how much it grows to keep spanning grown children
};

void settle(QList<Span>& spans) {
    for (bool changed = true; changed;) {
        changed = false;
        for (Span& moved : spans) {
            int shift = 0;
            int extra = 0;
            for (const Span& other : spans) {
                if (&other == &moved)
                    continue;
                const int reach = other.shift + other.grow + other.extra; // how far its far edge moved
                if (reach <= 0)
                    continue;
                if (other.end <= moved.start)
                    shift = std::max(shift, reach);
                else if (other.start >= moved.start && other.end <= moved.end &&
                         (other.start > moved.start || other.end < moved.end))
                    extra = std::max(extra, reach - moved.shift);
            }
            if (shift != moved.shift || extra != moved.extra) {
                moved.shift = shift;
                moved.extra = extra;
                changed = true;
            }
        }
    }
}

QList<QWidget*> childWidgets(QWidget* container) {
    QList<QWidget*> children;
    for (QObject* object : container->children())
        if (object->isWidgetType() && !static_cast<QWidget*>(object)->isWindow())
            children << static_cast<QWidget*>(object);
    return children;
}

// Makes room inside container and gives it the size its children now need;
// grew is set where anything moved or grew.
void makeRoomIn(QWidget* container, bool& grew) {
    const QList<QWidget*> children = childWidgets(container);
    QList<QRect> before;
    for (QWidget* child : children)
        before << child->geometry();
    for (QWidget* child : children)
        makeRoomIn(child, grew);

    if (auto* tabs = qobject_cast<TabControl*>(container)) {
        // The tab control lays out its headers and pages itself: it needs the
        // widest caption times the captions to a row, and the widest page.
        int width = tabs->width();
        for (int i = 0; i < tabs->count(); ++i) {
            width = std::max(width, tabs->tab(i)->sizeHint().width() * tabs->tabsPerRow());
            width = std::max(width, tabs->page(i)->width());
        }
        int height = tabs->height();
        for (int i = 0; i < tabs->count(); ++i)
            height = std::max(height, tabs->pageOffset() + tabs->page(i)->height());
        grew = setSize(tabs, QSize(width, height)) || grew;
        return;
    }
    if (children.isEmpty() || (container->layout() && !isFixedSize(container)))
        return; // a layout places its children by their size hints already

    QList<Span> across, down;
    for (int i = 0; i < children.size(); ++i) {
        const QSize grown = children[i]->size() - before[i].size();
        const QSize need = textNeed(children[i]);
        across << Span{before[i].left(), before[i].left() + before[i].width(), grown.width() + need.width()};
        down << Span{before[i].top(), before[i].top() + before[i].height(), grown.height() + need.height()};
    }
    settle(across);
    settle(down);
    int right = 0, bottom = 0, grownRight = 0, grownBottom = 0;
    for (int i = 0; i < children.size(); ++i) {
        const QRect was = before[i];
        right = std::max(right, was.left() + was.width());
        bottom = std::max(bottom, was.top() + was.height());
        grownRight = std::max(grownRight,
                              was.left() + across[i].shift + was.width() + across[i].grow + across[i].extra);
        grownBottom =
            std::max(grownBottom, was.top() + down[i].shift + was.height() + down[i].grow + down[i].extra);
    }
    const int wider = std::max(0, grownRight - right);
    const int taller = std::max(0, grownBottom - bottom);
    for (int i = 0; i < children.size(); ++i) {
        const QRect was = before[i];
        // A control centred across its container (a button under a tab control)
        // stays centred when the container widens and nothing pushed it.
        if (wider > 0 && across[i].shift == 0 && across[i].grow + across[i].extra == 0 && was.left() > 0 &&
            std::abs(2 * was.left() + was.width() - container->width()) <= 2)
            across[i].shift = wider / 2;
        const QRect now(was.left() + across[i].shift, was.top() + down[i].shift,
                        was.width() + across[i].grow + across[i].extra,
                        was.height() + down[i].grow + down[i].extra);
        if (now != children[i]->geometry()) {
            grew = true;
            setGeometryNoted(children[i], now);
        }
    }
    // The container keeps its margins beyond its children.
    grew = setSize(container, QSize(container->width() + wider, container->height() + taller)) || grew;
}

} // namespace

bool giveBackRoom(QWidget* window) {
    bool changed = false;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : std::as_const(widgets)) {
        if (widget != window && widget->window() != window)
            continue; // a window of its own
        const QVariant noted = widget->property(kGrowth);
        if (!noted.isValid())
            continue;
        const QRect growth = noted.toRect();
        const QRect now = widget->geometry();
        setGeometryNoted(widget, QRect(now.x() - growth.x(), now.y() - growth.y(),
                                       now.width() - growth.width(), now.height() - growth.height()));
        widget->setProperty(kGrowth, QVariant());
        changed = true;
    }
    if (changed && window->layout())
        window->adjustSize();
    return changed;
}

bool makeRoomForTexts(QWidget* window) {
    bool grew = false;
    makeRoomIn(window, grew);
    if (grew && window->layout())
        window->adjustSize();
    return grew;
}

} // namespace talvane
