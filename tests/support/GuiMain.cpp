// Test entry for GUI tests: one QApplication on the offscreen platform, with a
// screen of 1280 x 1024 pixels, or the one TALVANE_TEST_SCREEN names (Wine
// passes no QT_ variable on to Windows programs, so the tests name it themselves).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QByteArray screen = qgetenv("TALVANE_TEST_SCREEN");
        if (screen.isEmpty())
            screen = TALVANE_TEST_DATA "/screen-1280x1024.json";
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
