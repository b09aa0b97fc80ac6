// One keystroke through the whole box pipeline, with a real settings file.
#include "BenchSupport.h"
#include "gui/MainWindow.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace talvane;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
    bench::Scene scene;
    Program program;
    program.start();
    MainWindow* main = program.mainWindow(); // start-up leaves the editing flag on
    KeyBox* box = main->box(0);
    const auto keystroke = [box](char key) {
        return [box, key] {
            box->selectAll();
            QTest::keyClick(box, key);
        };
    };
    const double translated = bench::medianMicros(runs, keystroke('1'));
    const double plain = bench::medianMicros(runs, keystroke('q'));
    std::printf("Keystroke through the pipeline, translated (\"1\" -> kp_end): median %.1f us over %d runs\n",
                translated, runs);
    std::printf("Keystroke through the pipeline, untranslated (\"q\"):        median %.1f us\n", plain);
    return 0;
}
