// The baseline for start-up: a bare Qt window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(451, 395);
    window.show();
    return app.exec();
}
