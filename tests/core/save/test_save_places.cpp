// Save on scratch trees laid out as the game installs itself: the script and
// the exec line go where each engine that may run from the chosen folder finds
// them first, and the message says what was written outside that folder.
#include "InstallationsTest.h"
#include "core/commands/Catalogue.h"
#include "core/save/Save.h"
#include "core/stores/Settings.h"

#include <QFile>

using namespace talvane;
using talvane::test::FixedClock;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;

namespace {

const QByteArray kHook = "\r\nexec Kestrune.cfg\r\n";
const QByteArray kScript = kScriptHeader + "Bind F6 \"vsay_team Medic\"\r\n";
const QByteArray kClearingX = kScriptHeader + "unbind x\r\nBind F6 \"vsay_team Medic\"\r\n";

class SavePlaces : public talvane::test::InstallationsTest {
protected:
    static QStringList keys() {
        return talvane::test::boxTexts({{talvane::test::boxOf("Requests", "Medic!"), "F6"}});
    }
    // A message as the player reads it: '@' stands for the test's folder, '/' for the separator.
    QString shown(QString message) const {
        return QDir::toNativeSeparators(message.replace('@', real(root())));
    }
};

TEST_F(SavePlaces, TheScriptAndTheHookGoWhereEachEngineLooksFirst) {
    const QString base = real(root());
    struct Case {
        const char* name;
        bool windows;
        QString game;
        QList<std::pair<QString, QByteArray>> files; // a name ending in '/' is a folder
        QStringList readOnly;
        bool autoLoad;
        const char* mainFolder; // the game folder's only subfolder afterwards
        QList<std::pair<QString, QByteArray>> expected;
        QString message;
    };
    const QString wine = "home/.wine/drive_c/GOG Games/Return to Castle Wolfenstein";
    const QString debian = "sys/usr/lib/rtcw";
    const QByteArray talvanes =
        "// File Created with Talvane by Pellwright\r\n// Version 0.1.0\r\nBind x \"vsay Hi\"\r\n";
    const Case cases[] = {
        {"iortcw on Linux runs the home's autoexec.cfg, not the install folder's",
         false,
         "games/iortcw",
         {{"games/iortcw/iowolfmp.x86_64", ""},
          {"games/iortcw/main/autoexec.cfg", "bind a b\n"},
          {"home/.wolf/main/autoexec.cfg", "seta x 1"}},
         {},
         true,
         "main",
         {{"games/iortcw/main/Kestrune.cfg", kScript},
          {"games/iortcw/main/autoexec.cfg", "bind a b\n"},
          {"home/.wolf/main/autoexec.cfg", "seta x 1" + kHook},
          {"home/.wolf/main/Kestrune.cfg", "<missing>"}},
         "File Created\n\nAlso written, so that the game runs the new keys:\n@/home/.wolf/main: "
         "autoexec.cfg"},
        {"both engines in one folder on Windows: each one's first autoexec.cfg is hooked",
         true,
         "Games/RtCW",
         {{"Games/RtCW/WolfMP.exe", ""},
          {"Games/RtCW/ioWolfMP.x86_64.exe", ""},
          {"Games/RtCW/Main/autoexec.cfg", "bind a b\r\n"},
          {"Documents/RTCW/main/autoexec.cfg", ""}},
         {},
         true,
         "Main",
         {{"Games/RtCW/Main/Kestrune.cfg", kScript},
          {"Games/RtCW/Main/autoexec.cfg", "bind a b\r\n" + kHook},
          {"Documents/RTCW/main/autoexec.cfg", kHook}},
         "File Created\n\nAlso written, so that the game runs the new keys:\n@/Documents/RTCW/main: "
         "autoexec.cfg"},
        {"a Windows install in a Wine prefix keeps its Main",
         false,
         wine,
         {{wine + "/WolfMP.exe", ""}, {wine + "/Main/", ""}},
         {},
         true,
         "Main",
         {{wine + "/Main/Kestrune.cfg", kScript}, {wine + "/Main/autoexec.cfg", kHook}},
         "File Created"},
        {"a script of Talvane's that the game finds first gets the new keys, and clears the one it bound",
         false,
         "games/rtcw",
         {{"games/rtcw/main/", ""}, {"home/.wolf/main/Kestrune.cfg", talvanes}},
         {},
         false,
         "main",
         {{"games/rtcw/main/Kestrune.cfg", kClearingX},
          {"home/.wolf/main/Kestrune.cfg", kClearingX},
          {"games/rtcw/main/autoexec.cfg", "<missing>"},
          {"home/.wolf/main/autoexec.cfg", "<missing>"}},
         "File Created\n\nAlso written, so that the game runs the new keys:\n@/home/.wolf/main: "
         "Kestrune.cfg\n\nKeys freed of what earlier Saves bound to them:\nx no longer sends Hi. Until the "
         "next Save, a binding you give x in the game is cleared too."},
        {"another program's script that the game finds first is left alone",
         false,
         "games/rtcw",
         {{"games/rtcw/main/", ""}, {"home/.wolf/main/Kestrune.cfg", "bind x \"vsay Hi\"\n" + talvanes}},
         {},
         true,
         "main",
         {{"games/rtcw/main/Kestrune.cfg", kScript},
          {"home/.wolf/main/Kestrune.cfg", "bind x \"vsay Hi\"\n" + talvanes},
          {"games/rtcw/main/autoexec.cfg", kHook},
          {"home/.wolf/main/autoexec.cfg", "<missing>"}},
         "File Created\n\nThe game runs another Kestrune.cfg instead of the new one:\n"
         "@/home/.wolf/main/Kestrune.cfg was not written by Talvane, so Save left it as it is."},
        {"the Debian package's read-only autoexec.cfg: a copy with the hook in the home",
         false,
         "home/.wolf",
         {{debian + "/iowolfmp.x86_64", ""},
          {debian + "/main/autoexec.cfg", "set com_hunkmegs 128\n"},
          {"home/.wolf/main/", ""}},
         {debian + "/main/autoexec.cfg"},
         true,
         "main",
         {{"home/.wolf/main/Kestrune.cfg", kScript},
          {"home/.wolf/main/autoexec.cfg", "set com_hunkmegs 128\n" + kHook},
          {debian + "/main/autoexec.cfg", "set com_hunkmegs 128\n"},
          {debian + "/main/Kestrune.cfg", "<missing>"}},
         "File Created\n\nAlso written, so that the game runs the new keys:\n@/home/.wolf/main: autoexec.cfg "
         "(a "
         "copy of @/sys/usr/lib/rtcw/main/autoexec.cfg, which cannot be written, with the exec line)"},
        {"a read-only autoexec.cfg with no home before it is named, and the keys are kept",
         true,
         "Games/RtCW",
         {{"Games/RtCW/WolfMP.exe", ""}, {"Games/RtCW/Main/autoexec.cfg", "bind a b\r\n"}},
         {"Games/RtCW/Main/autoexec.cfg"},
         true,
         "Main",
         {{"Games/RtCW/Main/Kestrune.cfg", kScript}, {"Games/RtCW/Main/autoexec.cfg", "bind a b\r\n"}},
         "autoexec.cfg not updated\n\n@/Games/RtCW/Main/autoexec.cfg could not be written: the file is "
         "read-only."},
        {"an autoexec.cfg that runs the script already is left as it is",
         false,
         "games/rtcw",
         {{"games/rtcw/main/", ""}, {"home/.wolf/main/autoexec.cfg", "exec kestrune.cfg\n"}},
         {},
         true,
         "main",
         {{"home/.wolf/main/autoexec.cfg", "exec kestrune.cfg\n"},
          {"games/rtcw/main/autoexec.cfg", "<missing>"}},
         "File Created"},
        {"voice chats the game kept on keys no box holds",
         false,
         "games/rtcw",
         {{"games/rtcw/main/", ""},
          {"home/.wolf/main/wolfconfig_mp.cfg",
           "unbindall\nbind F5 \"vsay_team Medic\"\nbind f6 \"vsay_team Medic\"\nbind w \"+forward\"\n"}},
         {},
         false,
         "main",
         {{"games/rtcw/main/Kestrune.cfg", kScript}},
         "File Created\n\nVoice chats the game kept on keys no box holds (type the command in the game's "
         "console "
         "to clear one):\nF5 still sends Medic in the game: unbind F5"},
    };
    const FixedClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [path, bytes] : c.files) {
            if (path.endsWith('/'))
                makeFolder(base + '/' + path);
            else
                makeFile(base + '/' + path, bytes);
        }
        for (const QString& path : c.readOnly)
            QFile::setPermissions(base + '/' + path, QFileDevice::ReadOwner);
        const game::SearchRoots roots = c.windows ? windowsRoots() : linuxRoots();
        const save::Outcome outcome =
            save::writeScript(base + '/' + c.game, c.autoLoad, keys(), clock, roots);
        EXPECT_EQ(outcome.message, shown(c.message));
        EXPECT_TRUE(outcome.storeKeys);
        for (const auto& [path, bytes] : c.expected)
            EXPECT_EQ(readBytes(base + '/' + path), bytes) << path;
        EXPECT_EQ(QDir(base + '/' + c.game).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{c.mainFolder});
        for (const QString& path : c.readOnly)
            QFile::setPermissions(base + '/' + path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        for (const char* top : {"/games", "/Games", "/Documents", "/home", "/sys"})
            QDir(base + top).removeRecursively();
    }
}

TEST_F(SavePlaces, TheMainFolderKeepsItsSpelling) {
    struct Case {
        const char* made; // "" none
        const char* expected;
    };
    for (const Case& c : {Case{"main", "main"}, Case{"Main", "Main"}, Case{"", "main"}}) {
        const QString folder = root() + "/case";
        makeFolder(folder);
        if (*c.made)
            makeFolder(folder + '/' + c.made);
        EXPECT_EQ(stores::settings::pathFor(folder), folder + "\\" + c.expected + "\\Talvane.ini") << c.made;
        QDir(folder).removeRecursively();
    }
}

} // namespace
