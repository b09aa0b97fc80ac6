// The player's keyboard as the program reads it, alone in a window, for a test
// that switches the X server's layout. One line on standard output for each
// thing the test waits for: the window once it is on screen ("window <id>"),
// the layout at the start and after each change ("layout AD06=z AB01=y
// AD11=ü name=German"; a dead key's character is followed by *), and the place
// of each key pressed in the window ("place AD11", "place none"). It ends when
// its standard input closes, or after two minutes at most.
#include "core/layouts/KeyPlaces.h"
#include "gui/PlayerKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#include <unistd.h>

namespace {

using namespace talvane;

void report(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString describe(const layouts::PlayerLayout& layout) {
    QString line = QStringLiteral("layout");
    for (const char* name : {"AD06", "AB01", "AD11"}) {
        const layouts::LayoutKey key = layout.keys[layouts::placeOfXkbName(name)];
        line += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') +
                QString::fromUcs4(&key.character, key.character ? 1 : 0) +
                (key.dead ? QStringLiteral("*") : QString());
    }
    return line + QStringLiteral(" name=") + layout.name;
}

class PlaceWatch : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int place = placeOfKeyEvent(*static_cast<QKeyEvent*>(event));
            report(QStringLiteral("place ") +
                   (place < 0 ? QStringLiteral("none") : QLatin1String(layouts::kKeyPlaces[place].xkbName)));
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlayerKeyboard keyboard;
    report(describe(keyboard.layout()));
    QObject::connect(&keyboard, &PlayerKeyboard::changed,
                     [&keyboard] { report(describe(keyboard.layout())); });

    QWidget window;
    window.setWindowTitle(QStringLiteral("Talvane layout probe"));
    window.setFocusPolicy(Qt::StrongFocus);
    window.resize(200, 100);
    PlaceWatch places;
    window.installEventFilter(&places);
    window.show();
    window.activateWindow();
    window.setFocus();
    QTimer exposed;
    QObject::connect(&exposed, &QTimer::timeout, [&] {
        if (!window.windowHandle()->isExposed())
            return;
        exposed.stop();
        report(QStringLiteral("window %1").arg(window.winId()));
        // Again, for a test that waited for the window and skipped what came before.
        report(describe(keyboard.layout()));
    });
    exposed.start(10);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    QTimer::singleShot(120000, &app, &QApplication::quit);
    return app.exec();
}
