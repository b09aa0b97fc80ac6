// The player's keyboard as the program reads it, alone in a window, for a test
// that switches the X server's layout. One line on standard output for each
// thing the test waits for: the window once it is on screen ("window <id>"),
// the layout at the start and after each change ("layout AD06=z AB01=y
// AD11=ü name=German"; a dead key's character is followed by *), and the place
// of each key pressed in the window ("place AD11", "place none"). The window
// holds a key box, and beside it the on-screen keyboard, which take the names
// the engines given as arguments give the keys ("--engines OriginalWindows,IortcwLinux
// --language 2"): each text the box takes ("text WORLD_47"), and the captions of the
// caps a US keyboard labels Y, Z and [ after each change ("caps Z Y Ü"). It ends
// when its standard input closes, or after two minutes at most.
#include "ProbeSupport.h"
#include "core/keyboard/CapTable.h"
#include "core/layouts/KeyPlaces.h"
#include "gui/system/SystemLayoutReader.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/KeyboardWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

using namespace talvane;

using talvane::probe::report;

QString describe(const layouts::PlayerLayout& layout) {
    QString line = QStringLiteral("layout");
    for (const char* name : {"AD06", "AB01", "AD11"}) {
        const layouts::LayoutKey key = layout.keys[layouts::placeOfXkbName(name)];
        line += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') +
                QString::fromUcs4(&key.character, key.character ? 1 : 0) +
                (key.dead ? QStringLiteral("*") : QString());
    }
    return line + QStringLiteral(" name=") + layout.id;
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

// The engines and the game's language the arguments name.
layouts::FolderKeyboard engines(const QStringList& arguments) {
    layouts::FolderKeyboard keyboard;
    const QStringList names =
        arguments.value(arguments.indexOf(QStringLiteral("--engines")) + 1).split(QLatin1Char(','));
    const struct {
        const char* name;
        game::EngineBuild build;
    } builds[] = {{"OriginalWindows", game::EngineBuild::OriginalWindows},
                  {"OriginalLinux", game::EngineBuild::OriginalLinux},
                  {"IortcwWindows", game::EngineBuild::IortcwWindows},
                  {"IortcwLinux", game::EngineBuild::IortcwLinux}};
    for (const auto& build : builds)
        if (names.contains(QLatin1String(build.name)))
            keyboard.builds |= build.build;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--language")); at >= 0)
        keyboard.gameLanguage = arguments.value(at + 1).toInt();
    return keyboard;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SystemLayoutReader keyboard;
    layouts::FolderKeyboard setting = engines(app.arguments());
    setting.layout = keyboard.layout();
    layouts::KeyMap keys(setting);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Talvane layout probe"));
    window.resize(200, 100);
    auto* box = new KeyBox(&window);
    box->setKeyMap(&keys);
    (new QVBoxLayout(&window))->addWidget(box);
    QObject::connect(box, &QLineEdit::textChanged,
                     [](const QString& text) { report(QStringLiteral("text ") + text); });
    KeyboardWindow caps;
    caps.setKeyMap(&keys);
    const auto reportCaps = [&caps] {
        QString line = QStringLiteral("caps");
        for (const char* us : {"y", "z", "["})
            line += QLatin1Char(' ') + caps.button(keyboard::capOfExactName(QString::fromLatin1(us)))->text();
        report(line);
    };

    report(describe(keyboard.layout()));
    QObject::connect(&keyboard, &SystemLayoutReader::changed, [&] {
        setting.layout = keyboard.layout();
        keys = layouts::KeyMap(setting);
        caps.showKeyMap();
        report(describe(keyboard.layout()));
        reportCaps();
    });
    PlaceWatch places;
    box->installEventFilter(&places);
    caps.show();
    window.show();
    window.activateWindow();
    box->setFocus();
    return probe::run(app, window, [&] {
        // Again, for a test that waited for the window and skipped what came before.
        report(describe(keyboard.layout()));
        reportCaps();
    });
}
