#include "gui/windows/WindowSetup.h"

#include "gui/windows/TextRoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QScreen>

#include <functional>
#include <vector>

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

namespace {

// Where a window was put: it makes room for its texts each time it is shown
// (before it is mapped) and, where it grew, is put there again. It also sets
// the window's texts again when the language changes.
class Placement : public QObject {
    Q_OBJECT
public:
    explicit Placement(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    static Placement* of(QWidget* window) {
        auto* placement = window->findChild<Placement*>(QString(), Qt::FindDirectChildrenOnly);
        return placement ? placement : new Placement(window);
    }

    bool centred = false;
    QPoint position;
    std::vector<std::function<void()>> texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            if (makeRoomForTexts(window))
                place(window);
        } else if (event->type() == QEvent::LanguageChange) {
            retranslate(window);
        }
        return false;
    }

private:
    void place(QWidget* window) { centred ? placeCentred(window) : placeOnScreen(window, position); }

    // The texts of another language: the room the last ones needed is given
    // back, then this language's is made. A window on the screen stays where
    // it stands (the player may have moved it); a hidden one is placed anew.
    void retranslate(QWidget* window) {
        const bool changed = giveBackRoom(window);
        for (const std::function<void()>& setTexts : texts)
            setTexts();
        if (!makeRoomForTexts(window) && !changed)
            return;
        if (window->isVisible())
            placeOnScreen(window, window->geometry().topLeft());
        else
            place(window);
    }
};

} // namespace

void translateTexts(QWidget* window, std::function<void()> setTexts) {
    setTexts();
    Placement::of(window)->texts.push_back(std::move(setTexts));
}

void placeOnScreen(QWidget* window, QPoint position) {
    Placement* placement = Placement::of(window);
    placement->centred = false;
    placement->position = position;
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
    Placement::of(window)->centred = true;
}

void fitCaption(QWidget* widget) {
    // From the window's size again: the text may be another language's.
    if (widget->parentWidget())
        widget->setFont(widget->parentWidget()->font());
    for (QFont font = widget->font();
         widget->sizeHint().width() > widget->width() && font.pointSizeF() > 6;) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget->setFont(font);
    }
}

} // namespace talvane

#include "WindowSetup.moc"
