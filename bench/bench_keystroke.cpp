// One keystroke through the whole box pipeline, with a real settings file.
#include "BenchSupport.h"
#include "gui/MainWindow.h"
#include "gui/MainWindowModel.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace talvane;

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform plugin when constructed. A
    // platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
    bench::Scene scene;
    // The game's config in the engine's home, at the largest size read (the second round).
    qputenv("HOME", scene.home().toLocal8Bit());
    // The round without a config must come first: the file written in the second round stays in
    // the scene's home. Each round starts a Program of its own, after the file is in place.
    for (const bool largeConfig : {false, true}) {
        if (largeConfig)
            bench::writeFile(scene.home() + QStringLiteral("/.wolf/main/wolfconfig_mp.cfg"),
                             bench::largeGameConfig(1024 * 1024));
        Program program;
        program.start();
        MainWindow* main = program.mainWindow(); // start-up leaves the editing flag on
        // Keystrokes are timed only once the reading has ended, so that it neither competes with
        // them nor changes the bindings halfway through a round.
        if (!QTest::qWaitFor([&program] { return !program.mainWindowModel()->readingGameConfig(); }, 60000)) {
            std::printf("The game's config was not read within a minute\n");
            return 1;
        }
        KeyBox* box = main->box(0);
        const auto keystroke = [box](char key) {
            return [box, key] {
                // Selecting everything lets the key replace the text of the run before. Otherwise
                // the box would grow by a character each run, and later runs would time longer
                // input.
                box->selectAll();
                QTest::keyClick(box, key);
            };
        };
        const double translated = bench::medianMicros(runs, keystroke('1'));
        const double plain = bench::medianMicros(runs, keystroke('q'));
        const char* const config = largeConfig ? "with a 1 MB game config" : "without a game config";
        std::printf(
            "Keystroke through the pipeline, %s, translated (\"1\" -> kp_end): median %.1f us over %d "
            "runs\n",
            config, translated, runs);
        std::printf("Keystroke through the pipeline, %s, untranslated (\"q\"):        median %.1f us\n",
                    config, plain);
        program.closeAll();
    }
    return 0;
}
