// The help window and the about box, with the system information lookup.
#include "GuiSupport.h"
#include "gui/AboutBox.h"
#include "gui/HelpWindow.h"
#include "gui/MainWindow.h"
#include "gui/Program.h"
#include "gui/Shell.h"
#include "talvane/version.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::writeBytes;

namespace {

class HelpAboutTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        setWebAddressOpener([this](const QString& address) { opened << address; });
        setProgramStarter([this](const QString& commandLine) {
            started << commandLine;
            return startSucceeds;
        });
    }
    QStringList opened;
    QStringList started;
    bool startSucceeds = true;
};

TEST_F(HelpAboutTest, HelpTextsAndLink) {
    storeGamePath(game());
    start();
    chooseMenuItem("helpItem");
    HelpWindow* help = program().helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Help Using Talvane");
    EXPECT_EQ(help->geometry(), QRect(103, 101, 370, 577));
    QStringList shown;
    for (const QLabel* label : help->findChildren<QLabel*>())
        shown << label->text();
    for (const char* text :
         {"Help", "To bind a number key, type \"Number\" with the \"\". Example is \"1\" not just 1.",
          "For F1 - F12, you have to type F1 - F12. You can not just push [F1] - [F12]. Sorry.",
          "Number Lock = KP_NUMLOCK", "Page Down = PGDN", kWebAddress})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;
    auto* link = help->findChild<QLabel*>("webLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(link->font().underline());
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(opened, (QStringList{kWebAddress, kWebAddress}));
    EXPECT_TRUE(help->isVisible());
    // Every label's text fits its label.
    for (QLabel* label : help->findChildren<QLabel*>())
        EXPECT_LE(label->heightForWidth(label->width()) > 0 ? label->heightForWidth(label->width())
                                                            : label->sizeHint().height(),
                  label->height() + 2)
            << label->objectName().toStdString();

    QTest::mouseClick(help->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
    EXPECT_EQ(program().helpWindow(), nullptr);
    chooseMenuItem("helpItem");
    EXPECT_NE(program().helpWindow(), nullptr);
}

TEST_F(HelpAboutTest, AboutBoxTexts) {
    storeGamePath(game());
    start();
    chooseMenuItem("aboutItem");
    AboutBox* about = program().aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Talvane");
    EXPECT_EQ(about->findChild<QLabel*>("title")->text(), "Talvane");
    EXPECT_EQ(about->findChild<QLabel*>("version")->text(), "Version 0.1.25");
    EXPECT_EQ(about->sysInfoButton()->text(), "&System Info...");
    EXPECT_EQ(about->findChild<QLabel*>("updatesCaption")->text(), "Get updates at:");
    QTest::mouseClick(about->findChild<QLabel*>("webLink"), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{kWebAddress});
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_EQ(program().aboutBox(), nullptr);
    // Enter presses the default button, OK.
    chooseMenuItem("aboutItem");
    QTest::keyClick(program().aboutBox(), Qt::Key_Return);
    EXPECT_EQ(program().aboutBox(), nullptr);
}

constexpr const char* kFirst = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n";
constexpr const char* kSecond = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n";

TEST_F(HelpAboutTest, SystemInformationLookups) {
    QDir().mkpath(root() + "/tools");
    writeBytes(root() + "/tools/MSINFO32.EXE", "x");
    const QByteArray tools = root().toLocal8Bit() + "/tools";
    struct Case {
        const char* name;
        QByteArray store;
        bool startSucceeds;
        QStringList started;
        bool message;
    };
    const Case cases[] = {
        {"nothing stored", "", true, {}, true},
        {"first names a file",
         QByteArray(kFirst) + "\"PATH\"=\"/opt/sysinfo\"\n",
         true,
         {"/opt/sysinfo"},
         false},
        {"first names a missing file",
         QByteArray(kFirst) + "\"PATH\"=\"/nowhere/x\"\n" + kSecond + "\"MSINFO\"=\"" + tools + "\"\n",
         false,
         {"/nowhere/x"},
         true},
        {"second folder holds the tool",
         QByteArray(kSecond) + "\"MSINFO\"=\"" + tools + "\"\n",
         true,
         {"\"" + QString::fromLocal8Bit(tools) + "/MSINFO32.EXE\""},
         false},
        {"second folder lacks it", QByteArray(kSecond) + "\"MSINFO\"=\"/tmp\"\n", true, {}, true},
        {"too long counts as missing",
         QByteArray(kFirst) + "\"PATH\"=\"" + QByteArray(1100, 'a') + "\"\n",
         true,
         {},
         true},
        {"size 0 stops at once",
         QByteArray(kFirst) + "\"PATH\"=hex(1):\n" + kSecond + "\"MSINFO\"=\"" + tools + "\"\n",
         true,
         {},
         true},
        {"expandable text found empty", QByteArray(kFirst) + "\"PATH\"=hex(2):41,00\n", false, {""}, true},
        {"no NUL keeps the last character",
         QByteArray(kFirst) + "\"PATH\"=hex(1):61,62\n",
         true,
         {"ab"},
         false},
    };
    for (const Case& c : cases) {
        writeStore("REGEDIT4\n\n" + c.store);
        messages.clear();
        started.clear();
        startSucceeds = c.startSucceeds;
        AboutBox::startSystemInformation();
        EXPECT_EQ(started, c.started) << c.name;
        EXPECT_EQ(messages,
                  c.message ? QStringList{"System Information Is Unavailable At This Time"} : QStringList())
            << c.name;
    }
}

} // namespace
