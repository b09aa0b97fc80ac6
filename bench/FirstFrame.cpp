// Ends the program at its first painted frame of a visible top-level window,
// so start-up can be timed from outside. Linked only into the probe builds.
// The exit status is the number of filled line edits, so the benchmark can
// tell that the scene it names was really loaded.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace {

int filledBoxes() {
    int filled = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<QLineEdit*>(widget); box && !box->text().isEmpty())
            ++filled;
    return filled;
}

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(filledBoxes()); });
        }
        return false;
    }

private:
    bool m_done = false;
};

void install() {
    qApp->installEventFilter(new FirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
