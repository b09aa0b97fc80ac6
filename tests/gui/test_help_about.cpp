// The help window and the about box, with the system information lookup.
#include "GuiSupport.h"
#include "gui/Program.h"
#include "gui/Translations.h"
#include "gui/system/Shell.h"
#include "gui/windows/AboutBox.h"
#include "gui/windows/HelpWindow.h"
#include "gui/windows/MainWindow.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "talvane/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::writeBytes;

namespace {

// Fixture for the help window and the about box. Two scoped members replace the functions that
// open a web address and start a program with lambdas that only write down what they were given.
// Clicking a link or the system information button therefore leaves no browser or program running,
// and a test compares the lists instead.
class HelpAboutTest : public talvane::test::GuiTest {
protected:
    QStringList opened;
    QStringList started;
    // What the recording starter returns. A test sets it to false to play a program that cannot be
    // started; the attempt is still written down.
    bool startSucceeds = true;

private:
    // The lambdas write to the members above through this. Members are destroyed in reverse order,
    // so the recorders have to stay declared after the lists.
    ScopedWebAddressOpener m_recordAddresses{[this](const QString& address) { opened << address; }};
    ScopedProgramStarter m_recordStarts{[this](const QString& commandLine) {
        started << commandLine;
        return startSucceeds;
    }};
};

TEST_F(HelpAboutTest, HelpTextsAndLink) {
    storeGamePath(game());
    start();
    chooseMenuItem("helpItem");
    HelpWindow* help = program().helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Help Using Talvane");
    // Taller than the design, for the keyboard layouts and the mod servers.
    EXPECT_EQ(help->geometry(), QRect(103, 101, 370, 761));
    QStringList shown;
    for (const QLabel* label : help->findChildren<QLabel*>())
        shown << label->text();
    // The list is searched for whole label texts, so a text that is merely part of a longer label
    // does not count as shown.
    for (const char* text :
         {"Help", "To bind a number key, type \"Number\" with the \"\". Example is \"1\" not just 1.",
          "You can push a key like [F5] in the Box, click it on the KeyBoard window, or type it.",
          "Number Lock = KP_NUMLOCK", "Page Down = PGDN", kWebAddress,
          // Neither engine knows "Esc", and Escape never runs a binding: the line says so instead.
          "Esc = can not be bound (it opens the game's menu)"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(shown.contains("Esc = Esc"));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& text) {
        return text.startsWith(
            QStringLiteral("Keyboard layouts: on Windows the original game (1.4) names a key by its place"));
    }));
    auto* link = help->findChild<QLabel*>("webLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(link->font().underline());
    // Clicked twice to show that the link keeps working: each click records the address once more,
    // and the help window stays open.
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

    // Closing has to clear the program's pointer at once, as the next line reads it without
    // running the event loop. The local pointer to the window is not used after this.
    QTest::mouseClick(help->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
    EXPECT_EQ(program().helpWindow(), nullptr);
    chooseMenuItem("helpItem");
    EXPECT_NE(program().helpWindow(), nullptr);
}

// The names the help gives after "=" are names both engines know, letter case
// aside, in every language.
TEST_F(HelpAboutTest, TheHelpsKeyNamesAreTheGames) {
    storeGamePath(game());
    const talvane::test::FixtureNames& names = talvane::test::fixtureNames();
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        // Installed before start(), so that the windows are built with this language's texts.
        installTranslations(QLocale(QString::fromLatin1(language)));
        start();
        chooseMenuItem("helpItem");
        ASSERT_NE(program().helpWindow(), nullptr);
        int named = 0;
        for (const QLabel* label : program().helpWindow()->findChildren<QLabel*>()) {
            // "Page Down = PGDN" splits into two sides and PGDN is looked up. A line such as "Esc
            // = can not be bound (it opens the game's menu)" has blanks on its right side and is
            // skipped.
            const QStringList sides = label->text().split(QStringLiteral(" = "));
            if (sides.size() != 2 || sides[1].contains(QLatin1Char(' ')))
                continue; // not a key's line, or the line of a key that cannot be bound
            EXPECT_TRUE(names.both.contains(sides[1].toUpper())) << label->text().toStdString();
            ++named;
        }
        // Without the count, a translation that lost the " = " would have its lines skipped and
        // the test would pass having checked nothing.
        EXPECT_EQ(named, 12);
        // The windows go first and the translations after them, so the next language starts from
        // untranslated texts and new windows.
        unloadAll();
        removeTranslations();
    }
}

TEST_F(HelpAboutTest, AboutBoxTexts) {
    storeGamePath(game());
    start();
    chooseMenuItem("aboutItem");
    AboutBox* about = program().aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Talvane");
    EXPECT_EQ(about->findChild<QLabel*>("title")->text(), "Talvane");
    EXPECT_EQ(about->findChild<QLabel*>("version")->text(), QString("Version ") + kVersionText);
    EXPECT_EQ(about->sysInfoButton()->text(), "&System Info...");
    EXPECT_EQ(about->findChild<QLabel*>("updatesCaption")->text(), "Get updates at:");
    EXPECT_EQ(
        about->findChild<QLabel*>("disclaimer")->text(),
        "Not made or endorsed by the makers of RTCW. Talvane writes only Kestrune.cfg, Talvane.ini and "
        "autoexec.cfg, in the game's main and home folders. It only reads the game's config and Steam's "
        "and the registry's records of installations.");
    // Only labels that wrap have a height that depends on their width. Two pixels of overlap are
    // let pass.
    for (QLabel* label : about->findChildren<QLabel*>()) {
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height() + 2) << label->objectName();
        }
    }
    EXPECT_LE(about->findChild<QLabel*>("disclaimer")->geometry().bottom(), about->height());
    QTest::mouseClick(about->findChild<QLabel*>("webLink"), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{kWebAddress});
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_EQ(program().aboutBox(), nullptr);
    // Enter presses the default button, OK.
    chooseMenuItem("aboutItem");
    QTest::keyClick(program().aboutBox(), Qt::Key_Return);
    EXPECT_EQ(program().aboutBox(), nullptr);
}

// The look-ups use a key of the test's own in place of SOFTWARE\Microsoft.
class SystemInformationTest : public HelpAboutTest {
protected:
    // Also called while the fixture is being constructed, for m_ownSystemKey, so it must not
    // depend on anything SetUp prepares.
    QByteArray systemKey() const { return testKey() + "\\Microsoft"; }
    struct Value {
        const char* key; // under the system key
        const char* name;
        quint32 type;
        // The exact bytes to store. A closing NUL is there only if the case puts it there, which
        // the cases on length and on a missing NUL rely on.
        QByteArray data;
    };
    // Replaces everything under the system key with the given values. The tree is deleted first so
    // that nothing of the case before remains; an empty list therefore leaves nothing stored. A
    // failed ASSERT here ends only this function, not the test that called it.
    void store(const QList<Value>& values) const {
        platform::regDeleteTree(platform::kHkeyLocalMachine, systemKey());
        for (const Value& v : values) {
            platform::RegKey key = 0;
            quint32 disposition = 0;
            ASSERT_EQ(platform::regCreateKeyEx(platform::kHkeyLocalMachine, systemKey() + '\\' + v.key, 0,
                                               platform::kKeyValuesAccess, &key, &disposition),
                      0);
            ASSERT_EQ(platform::regSetValueEx(key, v.name, v.type,
                                              reinterpret_cast<const quint8*>(v.data.constData()),
                                              quint32(v.data.size())),
                      0);
            platform::regCloseKey(key);
        }
    }
    // Adds the closing NUL that counts towards the stored size: 1023 letters make 1024 bytes.
    static Value text(const char* key, const char* name, const QString& value) {
        return {key, name, platform::kRegSz, value.toLocal8Bit() + '\0'};
    }
    // The command line expected when the program was found as a file: in quotes, so that blanks in
    // its folder do not split it.
    static QString quoted(const QString& path) { return '"' + platform::nativePath(path) + '"'; }

private:
    AboutBox::ScopedSystemKey m_ownSystemKey{systemKey()};
};

// The place looked at first: its PATH value names the program itself or a whole command line.
constexpr const char* kFirst = "Shared Tools\\MSINFO";
// The place looked at second: its MSINFO value names a folder, in which MSINFO32.EXE must exist.
constexpr const char* kSecond = "Shared Tools Location";

TEST_F(SystemInformationTest, LookupsInTheRegistry) {
    writeBytes(root() + "/tools/MSINFO32.EXE", "x");
    const QString tools = root() + "/tools";
    const QString blanks = root() + "/Program Files/System Info/msinfo32.exe";
    writeBytes(blanks, "x");
    struct Case {
        const char* name;
        QList<Value> values;
        bool startSucceeds;
        QStringList started;
        bool message;
    };
    // The second place counts only when the first is missing or too long. 1023 letters and their
    // NUL are 1024 bytes and are read; one letter more makes 1025 and counts as missing. A value
    // of size 0, or a program that fails to start, ends the search with the message even though
    // the second place holds the tool. Expandable text found empty is still handed to the starter,
    // as an empty command line.
    const Case cases[] = {
        {"nothing stored", {}, true, {}, true},
        {"first names a command line",
         {text(kFirst, "PATH", "/opt/sysinfo -x")},
         true,
         {"/opt/sysinfo -x"},
         false},
        {"first names a program in a folder with blanks",
         {text(kFirst, "PATH", blanks)},
         true,
         {quoted(blanks)},
         false},
        {"first cannot be started",
         {text(kFirst, "PATH", "/nowhere/x"), text(kSecond, "MSINFO", tools)},
         false,
         {"/nowhere/x"},
         true},
        {"second folder holds the tool",
         {text(kSecond, "MSINFO", tools)},
         true,
         {quoted(tools + "\\MSINFO32.EXE")},
         false},
        {"second folder lacks it", {text(kSecond, "MSINFO", root() + "/main")}, true, {}, true},
        {"1024 bytes are read",
         {text(kFirst, "PATH", QString(1023, 'a'))},
         true,
         {QString(1023, 'a')},
         false},
        {"longer counts as missing", {text(kFirst, "PATH", QString(1024, 'a'))}, true, {}, true},
        {"size 0 stops at once",
         {{kFirst, "PATH", platform::kRegSz, ""}, text(kSecond, "MSINFO", tools)},
         true,
         {},
         true},
        {"another type too long counts as missing",
         {{kFirst, "PATH", platform::kRegBinary, QByteArray(1025, 'x')}, text(kSecond, "MSINFO", tools)},
         true,
         {quoted(tools + "\\MSINFO32.EXE")},
         false},
        {"expandable text found empty",
         {{kFirst, "PATH", platform::kRegExpandSz, QByteArray("A\0", 2)}},
         false,
         {""},
         true},
        {"no NUL keeps the last character", {{kFirst, "PATH", platform::kRegSz, "ab"}}, true, {"ab"}, false},
    };
    for (const Case& c : cases) {
        store(c.values);
        // Both lists grow over the whole test, so each case has to empty them to see only its own
        // entries.
        messages.clear();
        started.clear();
        startSucceeds = c.startSucceeds;
        AboutBox::startSystemInformation();
        // Failed attempts are in the list too, so this also shows that no second program was tried
        // after the first failed.
        EXPECT_EQ(started, c.started) << c.name;
        EXPECT_EQ(messages,
                  c.message ? QStringList{"System Information Is Unavailable At This Time"} : QStringList())
            << c.name;
    }
}

// The keys are opened with write rights as well: a player who may not write
// under HKEY_LOCAL_MACHINE is told the tool is unavailable, wherever it is.
TEST_F(SystemInformationTest, WithoutAdministratorRightsTheToolIsUnavailable) {
    writeBytes(root() + "/tools/MSINFO32.EXE", "x");
    // Both places are filled, so either would give a program to start if the rights allowed it.
    // This must come before the refusal below, since storing needs the write rights itself.
    store({text(kFirst, "PATH", "/opt/sysinfo -x"), text(kSecond, "MSINFO", root() + "/tools")});
    const platform::ScopedMachineWriteRefusal refusal;
    AboutBox::startSystemInformation();
    EXPECT_TRUE(started.isEmpty()) << started.join('|');
    EXPECT_EQ(messages, QStringList{"System Information Is Unavailable At This Time"});
}

// The button starts the program for real, from a folder with blanks in its name.
TEST_F(SystemInformationTest, TheButtonStartsTheProgram) {
    const QString folder = root() + "/Program Files/System Info";
    QDir().mkpath(folder);
    const QString probe = folder + "/" + QFileInfo(TALVANE_START_PROBE).fileName();
    ASSERT_TRUE(QFile::copy(TALVANE_START_PROBE, probe));
    store({text(kFirst, "PATH", probe)});
    // An empty starter takes the fixture's recorder out of the way until the end of this test, so
    // the button really starts the probe.
    const ScopedProgramStarter realStarter(std::nullopt);
    storeGamePath(game());
    start();
    chooseMenuItem("aboutItem");
    QTest::mouseClick(program().aboutBox()->sysInfoButton(), Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|');
    const QString marker = folder + "/started.txt";
    // The probe runs as a process of its own, so its marker file may appear some time after the
    // click. The wait ends as soon as the file is there, and after 200 times 50 ms, 10 seconds, at
    // the latest.
    for (int waited = 0; waited < 200 && !QFile::exists(marker); ++waited)
        QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(marker)) << "the program did not start";
}

} // namespace
