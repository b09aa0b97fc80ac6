// A key box alone in a window, for a test that presses real keys through an X
// server. One line on standard output for each thing the test waits for: the
// window once it is on screen ("window <id>"), each text the box takes
// ("text <text>"), each menu that opens ("menu <object name>"). It ends when
// its standard input closes, or after two minutes at most.
#include "ProbeSupport.h"
#include "gui/widgets/KeyBox.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

using talvane::probe::report;

class MenuWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched))
            report(QStringLiteral("menu ") + watched->objectName());
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Talvane key probe"));
    auto* layout = new QVBoxLayout(&window);
    auto* box = new talvane::KeyBox(&window);
    layout->addWidget(box);
    QObject::connect(box, &QLineEdit::textChanged,
                     [](const QString& text) { report(QStringLiteral("text ") + text); });
    MenuWatch menus;
    app.installEventFilter(&menus);

    window.show();
    window.activateWindow();
    box->setFocus();
    return talvane::probe::run(app, window);
}
