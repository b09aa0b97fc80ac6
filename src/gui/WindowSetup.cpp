#include "WindowSetup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QIcon>
#include <QMainWindow>
#include <QScreen>

// The resources live in a static library, so they are registered by hand.
static void initResources() {
    Q_INIT_RESOURCE(talvane);
}

namespace talvane {

namespace {

// Our top-level windows built on a plain QWidget are windows to assistive
// technology too, named by their caption (Qt already does so for dialogs and main windows).
QAccessibleInterface* windowAccessibleFactory(const QString& className, QObject* object) {
    if (!object->isWidgetType() || !className.startsWith(QLatin1String("talvane::")) ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() || qobject_cast<QDialog*>(widget) || qobject_cast<QMainWindow*>(widget))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void setUpWindow(QWidget* window, const char* objectName, const QString& caption, MinimiseButton minimise,
                 Qt::WindowType kind) {
    static const bool accessible = (QAccessible::installFactory(windowAccessibleFactory), true);
    Q_UNUSED(accessible);
    window->setObjectName(QString::fromLatin1(objectName));
    window->setWindowTitle(caption);
    Qt::WindowFlags flags = kind | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (minimise == MinimiseButton::Yes)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    static const QIcon icon = [] {
        initResources();
        QIcon i;
        // The sizes a title bar, task bar or window switcher asks for; every
        // one is decoded when a window shows, so the launcher sizes stay out.
        for (int size : {16, 24, 32, 48, 64})
            i.addFile(QStringLiteral(":/icons/talvane-%1.png").arg(size), QSize(size, size));
        return i;
    }();
    window->setWindowIcon(icon);
    // The windows were laid out for an 8.25 point sans serif; the system's
    // sans serif at that size keeps every caption inside its control.
    QFont font = window->font();
    font.setPointSizeF(8.25);
    window->setFont(font);
}

void placeOnScreen(QWidget* window, QPoint position) {
    const QRect screen = window->screen()->availableGeometry();
    QRect placed(position, window->size());
    // Where the window fits, it stands where it was put; otherwise just inside the edge it crosses.
    if (placed.right() > screen.right())
        placed.moveRight(screen.right());
    if (placed.bottom() > screen.bottom())
        placed.moveBottom(screen.bottom());
    if (placed.left() < screen.left())
        placed.moveLeft(screen.left());
    if (placed.top() < screen.top())
        placed.moveTop(screen.top());
    window->setGeometry(placed);
}

void placeCentred(QWidget* window) {
    placeOnScreen(window, window->screen()->availableGeometry().center() - window->rect().center());
}

void fitCaption(QWidget* widget) {
    for (QFont font = widget->font();
         widget->sizeHint().width() > widget->width() && font.pointSizeF() > 6;) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget->setFont(font);
    }
}

} // namespace talvane
