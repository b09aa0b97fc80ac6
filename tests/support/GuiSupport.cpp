#include "GuiSupport.h"

#include "app/Form1.h"
#include "app/KeyBox.h"
#include "app/Windows.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/frmAbout.h"
#include "keyboard/frmKeyBoard.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"

#include <QApplication>

namespace talvane::test {

void GuiTest::SetUp() {
    TempFolders::SetUp();
    platform::setMessageHandler([this](const QString& text) { messages << text; });
    platform::setWebAddressOpener([](const QString&) {});
    platform::setProgramStarter([](const QString&) { return false; });
}

void GuiTest::TearDown() {
    unloadAll();
    platform::setMessageHandler({});
    platform::setWebAddressOpener({});
    platform::setProgramStarter({});
    TempFolders::TearDown();
}

void GuiTest::storeGamePath(const QString& path) const {
    QByteArray escaped = path.toLocal8Bit();
    escaped.replace("\\", "\\\\").replace("\"", "\\\"");
    writeStore("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n\"GamePath\"=\"" + escaped + "\"\n");
}

Form1* GuiTest::start() {
    Form1* main = Window<Form1>::load();
    if (!main->hiddenAtStart())
        Window<Form1>::show();
    return main;
}

KeyBox* GuiTest::box(int number) const {
    return Window<Form1>::loaded()->box(number - 1);
}

void GuiTest::unloadAll() {
    Window<Form1>::unload();
    Window<Form2>::unload();
    Window<Form3>::unload();
    Window<frmAbout>::unload();
    Window<frmKeyBoard>::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace talvane::test
