#pragma once

#include <QWidget>

namespace talvane {

// One instance of a window and the three things the program does with it:
// load (create it hidden, once), show modeless, and unload (close it, which
// runs its Unload handler, and destroy it). A window calls released() from
// its close event, so a later load() creates a fresh one.
template <class W> class Window {
public:
    static W* loaded() { return instance(); }

    static W* load() {
        if (!instance()) {
            instance() = new W();
            instance()->Form_Load();
        }
        return instance();
    }

    static void show() {
        W* w = load();
        w->show();
        w->raise();
        w->activateWindow();
    }

    static void unload() {
        if (W* w = instance())
            w->close();
    }

    static void released(W* w) {
        if (instance() == w) {
            instance() = nullptr;
            w->deleteLater();
        }
    }

private:
    static W*& instance() {
        static W* window = nullptr;
        return window;
    }
};

enum class MinimiseButton { No, Yes };

// What every window of the program shares: its name, caption, icon and font,
// and a fixed border with a close box (and a minimise button where asked).
void setUpWindow(QWidget* window, const char* objectName, const QString& caption,
                 MinimiseButton minimise = MinimiseButton::No, Qt::WindowType kind = Qt::Window);

// Makes a caption's font a little smaller until it fits its control, for where
// the fonts at hand are wider than those the layout was made for.
void fitCaption(QWidget* widget);

} // namespace talvane
