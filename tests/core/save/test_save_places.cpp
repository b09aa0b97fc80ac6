// Save on scratch trees laid out as the game installs itself: the script and
// the exec line go where each engine that may run from the chosen folder finds
// them first, and the message says what was written outside that folder.
#include "FixedClock.h"
#include "SaveOverLayouts.h"
#include "core/commands/Catalogue.h"
#include "core/save/Save.h"
#include "core/save/SaveMessage.h"
#include "core/stores/Settings.h"

#include <QFile>

using namespace talvane;
using talvane::test::FixedClock;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;

namespace {

using talvane::test::kHook;
using talvane::test::kHookLf;
using talvane::test::kScript;
// The script expected when an earlier one of Talvane's bound x: the old key is unbound first, then
// the box's key is bound.
const QByteArray kClearingX = kScriptHeader + "unbind x\r\nBind F6 \"vsay_team Medic\"\r\n";

class SavePlaces : public talvane::test::SaveOverLayouts {
protected:
};

// Each case builds a small tree under the scratch root, runs one Save on it, compares the message,
// the bytes of the listed files and the game folder's subfolders, then removes the tree so that
// the next case starts from nothing.
TEST_F(SavePlaces, TheScriptAndTheHookGoWhereEachEngineLooksFirst) {
    const QString base = real(root());
    struct Case {
        const char* name;
        bool windows;
        // The folder handed to Save as the chosen one. Like the other paths here it is relative to
        // the scratch root.
        QString game;
        QList<std::pair<QString, QByteArray>> files; // a name ending in '/' is a folder
        // These must be listed in files too, since the permission is taken away only after the
        // files are made.
        QStringList readOnly;
        // With false, Save writes the script but hooks no autoexec.cfg, not even in a folder where
        // it renews a script.
        bool autoLoad;
        const char* mainFolder; // the game folder's only subfolder afterwards
        // Bytes as readBytes returns them; "<missing>" is what it gives for a file that does not
        // exist, so an entry can also demand that none was made.
        QList<std::pair<QString, QByteArray>> expected;
        // An @ stands for the scratch root, and shown() turns the text into what Save really
        // prints.
        QString message;
    };
    const QString wine = "home/.wine/drive_c/GOG Games/Return to Castle Wolfenstein";
    const QString debian = "sys/usr/lib/rtcw";
    // The first line marks a script as Talvane's. Used alone, these bytes are replaced with the
    // new keys and their x is unbound; with a foreign bind line put before them, the file counts
    // as another program's and stays as it is.
    const QByteArray talvanes =
        "// File Created with Talvane by Pellwright\r\n// Version 0.1.0\r\nBind x \"vsay Hi\"\r\n";
    // The hook follows the line ends of the file it joins: "set com_hunkmegs 128\n" gets kHookLf,
    // while "bind a b\r\n", an empty file and "seta x 1" with no line end get kHook. In the last
    // case the config binds Medic to F5 and f6. The Medic box holds F6, which is the same key in
    // another letter case, so only F5 is reported, and "+forward" is no voice chat.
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
         "Kestrune.cfg\n\nKeys freed of what earlier Saves bound to them:\nx no longer sends Hi, and what x "
         "did before is not known: it is left unbound. Until the next Save, a binding you give x in the game "
         "is cleared too."},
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
          {"home/.wolf/main/autoexec.cfg", "set com_hunkmegs 128\n" + kHookLf},
          {debian + "/main/autoexec.cfg", "set com_hunkmegs 128\n"},
          {debian + "/main/Kestrune.cfg", "<missing>"}},
         "File Created"}, // the copy is in the chosen folder's own main folder: nothing written elsewhere
        {"the Debian package's read-only autoexec.cfg, chosen from the package's folder",
         false,
         debian,
         {{debian + "/iowolfmp.x86_64", ""},
          {debian + "/main/autoexec.cfg", "set com_hunkmegs 128\n"},
          {"home/.wolf/main/", ""}},
         {debian + "/main/autoexec.cfg"},
         true,
         "main",
         {{debian + "/main/Kestrune.cfg", kScript},
          {"home/.wolf/main/autoexec.cfg", "set com_hunkmegs 128\n" + kHookLf},
          {debian + "/main/autoexec.cfg", "set com_hunkmegs 128\n"}},
         "File Created\n\nAlso written, so that the game runs the new keys:\n@/home/.wolf/main: autoexec.cfg "
         "(a copy of @/sys/usr/lib/rtcw/main/autoexec.cfg, which cannot be written, with the exec line)"},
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
        // Leaving only the owner's read permission is what makes Save treat the file as one it
        // cannot write.
        for (const QString& path : c.readOnly)
            QFile::setPermissions(base + '/' + path, QFileDevice::ReadOwner);
        // The roots tell Save where homes, Documents and system folders lie, so the search stays
        // in the scratch tree and a Windows layout can be tried on Linux.
        const game::SearchRoots roots = c.windows ? windowsRoots() : linuxRoots();
        const save::Outcome outcome =
            save::writeScript(base + '/' + c.game, c.autoLoad, keys(), clock, roots);
        EXPECT_EQ(outcome.message, shown(c.message));
        // The keys are to be remembered even where the hook failed: in the read-only case on
        // Windows the message opens with "autoexec.cfg not updated", yet the script itself was
        // written.
        EXPECT_TRUE(outcome.storeKeys);
        for (const auto& [path, bytes] : c.expected)
            EXPECT_EQ(readBytes(base + '/' + path), bytes) << path;
        // The whole list is compared, so a "main" made beside an existing "Main" fails here even
        // if the files in both are right.
        EXPECT_EQ(QDir(base + '/' + c.game).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{c.mainFolder});
        // Write permission is given back before the clean-up, because Windows refuses to delete a
        // read-only file.
        for (const QString& path : c.readOnly)
            QFile::setPermissions(base + '/' + path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Both "games" and "Games" are named since they are two folders where letter case counts.
        // Several cases share games/rtcw and home/.wolf, so a leftover file would change the next
        // result.
        for (const char* top : {"/games", "/Games", "/Documents", "/home", "/sys"})
            QDir(base + top).removeRecursively();
    }
}

// The settings path takes the main folder's name as it is on disk and falls back to "main" when
// there is none. No ini is made here, so the path must come out for a file that does not exist
// yet.
TEST_F(SavePlaces, TheMainFolderKeepsItsSpelling) {
    struct Case {
        const char* made; // "" none
        const char* expected;
    };
    for (const Case& c : {Case{"main", "main"}, Case{"Main", "Main"}, Case{"", "main"}}) {
        const QString folder = root() + "/case";
        makeFolder(folder);
        // An empty name starts with the terminating zero, so this case makes no main folder.
        if (*c.made)
            makeFolder(folder + '/' + c.made);
        // The parts after the folder are joined with backslashes on Linux as well; the next test
        // hands such a path to storeKeys and loadKeys unchanged.
        EXPECT_EQ(stores::settings::pathFor(folder), folder + "\\" + c.expected + "\\Talvane.ini") << c.made;
        // The three cases use the same folder, so a "main" left behind would stand beside the
        // "Main" of the next one.
        QDir(folder).removeRecursively();
    }
}

} // namespace

// Where the game's files are found by name in any letter case (a Windows game
// in a Wine prefix), each is written under the name it already has, and no
// second file of another spelling is made; natively on Linux names stay exact.
TEST_F(SavePlaces, FilesAreWrittenUnderTheSpellingTheyHaveWhereLetterCaseIsIgnored) {
    const QString base = real(root());
    const QString wine = "home/.wine/drive_c/GOG Games/Return to Castle Wolfenstein";
    // A Steam library lies outside any .wine folder, yet a Windows game in it must get the same
    // treatment of letter case.
    const QString steam = "library/steamapps/common/Return to Castle Wolfenstein";
    // F5 sends Medic here while the box holds F6, so a config that was found and read shows itself
    // by "unbind F5" in the message.
    const QByteArray config = "unbindall\r\nbind F5 \"vsay_team Medic\"\r\n";
    struct Case {
        QString game;
        QString spelling; // of one of the four files, made in the main folder first
        QByteArray bytes;
        // Sorted by character code, where capitals come before small letters: "Talvane.ini" stands
        // before "autoexec.CFG".
        QStringList listing; // the main folder afterwards
        // Left empty for the ini, whose keys are read back instead of its bytes being compared.
        QByteArray expected; // the bytes of the file spelled so, afterwards
    };
    // Each case starts with one oddly spelled file. "Autoexec.cfg" with "bind a b\r\n" must gain
    // the hook and remain the only autoexec in the listing. "KESTRUNE.CFG" with "old" is replaced
    // whole by kScript: in the chosen folder's own main folder, a script without Talvane's first
    // line is not spared.
    const Case cases[] = {
        {wine,
         "Autoexec.cfg",
         "bind a b\r\n",
         {"Autoexec.cfg", "Kestrune.cfg", "Talvane.ini"},
         "bind a b\r\n" + kHook},
        {wine,
         "AUTOEXEC.CFG",
         "bind a b",
         {"AUTOEXEC.CFG", "Kestrune.cfg", "Talvane.ini"},
         "bind a b" + kHook},
        {steam, "autoexec.CFG", "", {"Kestrune.cfg", "Talvane.ini", "autoexec.CFG"}, kHook},
        {wine, "KESTRUNE.CFG", "old", {"KESTRUNE.CFG", "Talvane.ini", "autoexec.cfg"}, kScript},
        {steam, "kestrune.cfg", "old", {"Talvane.ini", "autoexec.cfg", "kestrune.cfg"}, kScript},
        {wine, "TALVANE.INI", "[Options]\r\nini=1\r\n", {"Kestrune.cfg", "TALVANE.INI", "autoexec.cfg"}, {}},
        {steam, "talvane.INI", "", {"Kestrune.cfg", "autoexec.cfg", "talvane.INI"}, {}},
        {wine,
         "WOLFCONFIG_MP.CFG",
         config,
         {"Kestrune.cfg", "Talvane.ini", "WOLFCONFIG_MP.CFG", "autoexec.cfg"},
         config},
        {steam,
         "Wolfconfig_MP.cfg",
         config,
         {"Kestrune.cfg", "Talvane.ini", "Wolfconfig_MP.cfg", "autoexec.cfg"},
         config},
        // Natively on Linux the engine opens names exactly: the hook goes into its own autoexec.cfg.
        {"games/iortcw",
         "Autoexec.cfg",
         "bind a b\r\n",
         {"Autoexec.cfg", "Kestrune.cfg", "Talvane.ini", "autoexec.cfg"},
         "bind a b\r\n"},
    };
    const FixedClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelling.toStdString() + " in " + c.game.toStdString());
        const QString game = base + '/' + c.game;
        // Only the tree under games/ is a native Linux install; this choice sets both the
        // program's name and whether the main folder is "main" or "Main".
        const bool native = c.game.startsWith("games/");
        makeFile(game + (native ? "/iowolfmp.x86_64" : "/WolfMP.exe"));
        const QString main = game + (native ? "/main" : "/Main");
        makeFile(main + '/' + c.spelling, c.bytes);
        if (native && QFileInfo::exists(main + '/' + c.spelling.toLower())) {
            // This file system ignores letter case itself (Windows): no engine there opens names exactly.
            QDir(base + "/games").removeRecursively();
            continue;
        }
        // The Linux roots serve all the cases, so the difference in letter case has to come from
        // the game folder itself.
        const save::Outcome outcome = save::writeScript(game, true, keys(), clock, linuxRoots());
        const QString ini = stores::settings::pathFor(game);
        // Storing the keys is a call of its own after writeScript, and the listing below expects
        // the ini under the spelling that pathFor found.
        ASSERT_TRUE(stores::settings::storeKeys(keys(), ini).ok());
        // The listing shows the names as they are on disk and reveals a second spelling; opening a
        // file by name could not tell the two apart.
        QStringList listing = QDir(main).entryList(QDir::Files);
        listing.removeOne("TalvaneKeys.txt"); // the original game's home is its game folder
        listing.sort();
        EXPECT_EQ(listing, c.listing);
        // Reading the keys back through the same path proves that they went into the oddly spelled
        // ini.
        if (c.spelling.startsWith("TALVANE", Qt::CaseInsensitive))
            EXPECT_EQ(stores::settings::loadKeys(ini), keys()) << "the keys went into " << ini;
        else
            EXPECT_EQ(readBytes(main + '/' + c.spelling), c.expected);
        if (c.spelling.startsWith("wolfconfig", Qt::CaseInsensitive))
            EXPECT_TRUE(outcome.message.contains("unbind F5"))
                << "the game's config was read: " << outcome.message;
        else
            EXPECT_EQ(outcome.message, "File Created");
        // The first part of the path, such as "home" or "library", is the top of the tree, so
        // everything the case made goes with it.
        QDir(base + '/' + c.game.section('/', 0, 0)).removeRecursively();
    }
}

// An earlier Save made a lower-case autoexec.cfg beside the player's Autoexec.cfg:
// the player's file is hooked, the other is named and left as it is.
TEST_F(SavePlaces, TheLowerCaseTwinOfAnEarlierSaveIsLeftAndThePlayersFileHooked) {
    const QString game = real(root()) + "/home/.wine/drive_c/GOG Games/Return to Castle Wolfenstein";
    makeFile(game + "/WolfMP.exe");
    makeFile(game + "/Main/Autoexec.cfg", "bind a b\r\n");
    // The twin holds the hook and nothing else, which is what lets the message say that it "holds
    // only the exec line". It has to be written after the player's file for the check below to
    // work.
    makeFile(game + "/Main/autoexec.cfg", kHook);
    // Where both names mean one file, the second write replaced the first, so the player's name
    // reads back as the bare hook.
    if (readBytes(game + "/Main/Autoexec.cfg") == kHook)
        GTEST_SKIP() << "this file system ignores letter case itself: there are no twins";
    const save::Outcome outcome = save::writeScript(game, true, keys(), FixedClock(), linuxRoots());
    EXPECT_EQ(readBytes(game + "/Main/Autoexec.cfg"), "bind a b\r\n" + kHook);
    EXPECT_EQ(readBytes(game + "/Main/autoexec.cfg"), kHook);
    EXPECT_EQ(
        outcome.message,
        shown("File Created\n\nLeft as it is (the game runs only one file of a name in any letter case):\n"
              "@/home/.wine/drive_c/GOG Games/Return to Castle Wolfenstein/Main/autoexec.cfg holds only the "
              "exec line; Save hooked your Autoexec.cfg beside it instead."));
    // Without auto-load nothing is hooked, and nothing is said.
    EXPECT_EQ(save::writeScript(game, false, keys(), FixedClock(), linuxRoots()).message, "File Created");
}

// What could not be read is said to be not read: Save never writes over it.
TEST_F(SavePlaces, AFileTooLargeToReadIsReportedAsNotRead) {
    const QString autoexec = mainFolder() + "/autoexec.cfg";
    QFile big(autoexec);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Resizing gives the length without writing the data: 8 * 1024 * 1024 + 1 is 8388609, the
    // count the message must show.
    ASSERT_TRUE(big.resize(8 * 1024 * 1024 + 1));
    big.close();
    const save::Outcome outcome = save::writeScript(game(), true, keys(), FixedClock(), linuxRoots());
    EXPECT_EQ(outcome.message, "autoexec.cfg not updated\n\n" + QDir::toNativeSeparators(autoexec) +
                                   " could not be read: the file is too large (8388609 bytes).");

    QFile ini(iniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The product is made in 64 bits because 2147483648 does not fit a 32-bit int. A disk without
    // room skips only the rest, as the autoexec.cfg half is checked by then.
    if (!ini.resize(qint64(2) * 1024 * 1024 * 1024 + 1))
        GTEST_SKIP() << "no room for a 2 GB file here";
    ini.close();
    // storeKeys must refuse when it cannot read the present ini, since writing without its
    // contents would lose the settings in it; its result is then turned into the text the player
    // sees.
    EXPECT_EQ(save::keysNotStoredMessage(iniPath(), stores::settings::storeKeys(keys(), iniPath())),
              "Keys not remembered\n\n" + QDir::toNativeSeparators(iniPath()) +
                  " could not be read: the file is too large (2147483649 bytes).");
    // The unchanged size shows that the refused file was neither cut short nor replaced.
    EXPECT_EQ(QFileInfo(iniPath()).size(), qint64(2) * 1024 * 1024 * 1024 + 1);
}
