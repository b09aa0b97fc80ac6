// Test entry for GUI tests: one QApplication on the offscreen platform, with a
// screen of 1280 x 1024 pixels, or the one TALVANE_TEST_SCREEN names (Wine
// passes no QT_ variable on to Windows programs, so the tests name it themselves),
// at the scale TALVANE_TEST_SCALE gives.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QByteArray screen = qgetenv("TALVANE_TEST_SCREEN");
        if (screen.isEmpty())
            screen = TALVANE_TEST_DATA "/screen-1280x1024.json";
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    }
    // A scale for the whole test program, named here because Wine passes no QT_ variable on.
    if (const QByteArray scale = qgetenv("TALVANE_TEST_SCALE"); !scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
