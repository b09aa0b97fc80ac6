// On a small screen (640 x 512, as 1280 x 1024 at twice the scale gives) a
// window that would stand partly outside it is moved just inside.
#include "GuiSupport.h"
#include "gui/Program.h"
#include "gui/windows/HelpWindow.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"

#include <QScreen>

using namespace talvane;
using talvane::test::writeBytes;

namespace {

class SmallScreenTest : public talvane::test::GuiTest {};

TEST_F(SmallScreenTest, WindowsStayInsideTheScreen) {
    storeGamePath(game());
    writeBytes(iniPath(), "[Options]\r\nShow KeyBoard=Yes\r\n");
    MainWindow* main = start();
    const QRect screen = main->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(640, 512)) << "the screen this test is about";
    chooseMenuItem("helpItem");
    KeyboardWindow* keyboard = program().keyboardWindow();
    ASSERT_NE(keyboard, nullptr);
    // Designed at (605, 61), 402 wide: moved left until its right edge meets the screen's.
    EXPECT_EQ(keyboard->geometry(), QRect(640 - 402, 61, 402, 134));
    EXPECT_TRUE(screen.contains(main->geometry()));
    // Taller than the screen: its top stays on it, where the caption and Close begin.
    EXPECT_EQ(program().helpWindow()->geometry().topLeft(), QPoint(103, 0));
}

} // namespace
