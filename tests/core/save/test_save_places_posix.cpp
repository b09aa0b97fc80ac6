// Save where links and pipes stand at the names it writes: a link to nothing
// or a loop is refused and named, nothing is made where it points, and a
// player's ~/.wolf that is a link to another disk is written through.
#include "FixedClock.h"
#include "SaveOverLayouts.h"
#include "core/save/Save.h"

#include <QFile>

#include <sys/stat.h>

using namespace talvane;
using talvane::test::FixedClock;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;

namespace {

using talvane::test::kHook;
using talvane::test::kHookLf;
using talvane::test::kScript;

class SaveLinks : public talvane::test::SaveOverLayouts {
protected:
    save::Outcome save(const QString& game, bool autoLoad = true) const {
        return save::writeScript(real(root()) + '/' + game, autoLoad, keys(), FixedClock(), linuxRoots());
    }
    // The Debian package's folder with its read-only autoexec.cfg, and the home's main folder.
    void makeDebian() const {
        const QString debian = real(root()) + "/sys/usr/lib/rtcw";
        makeFile(debian + "/iowolfmp.x86_64");
        makeFile(debian + "/main/autoexec.cfg", "set com_hunkmegs 128\n");
        QFile::setPermissions(debian + "/main/autoexec.cfg", QFileDevice::ReadOwner);
    }
};

TEST_F(SaveLinks, ALinkToNothingOrALoopWhereTheScriptGoesIsRefusedAndNamed) {
    const QString script = real(root()) + "/games/rtcw/main/Kestrune.cfg";
    makeFolder(real(root()) + "/games/rtcw/main");
    struct Case {
        const char* name;
        QString target;
        QString reason;
    } const cases[] = {
        {"a link to nothing", real(root()) + "/elsewhere/Kestrune.cfg",
         "it is a link to @/elsewhere/Kestrune.cfg, which does not exist"},
        {"a loop", script, "it is a link that leads round in a loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::link(c.target, script));
        const save::Outcome outcome = save("games/rtcw");
        EXPECT_EQ(outcome.message,
                  shown("File not Created\n\n@/games/rtcw/main/Kestrune.cfg could not be written: " +
                        c.reason + "."));
        EXPECT_FALSE(outcome.storeKeys);
        EXPECT_EQ(QFileInfo(script).symLinkTarget(), c.target) << "the link stays";
        EXPECT_FALSE(QFileInfo::exists(real(root()) + "/elsewhere")) << "nothing made where it points";
        QFile::remove(script);
    }
}

// The Debian package's autoexec.cfg cannot be written, so a copy with the hook
// goes into the home; what stands there instead is named, and nothing is made
// where a link there points.
TEST_F(SaveLinks, WhatBlocksTheHomesCopyIsNamed) {
    makeDebian();
    const QString home = real(root()) + "/home/.wolf/main/autoexec.cfg";
    makeFolder(real(root()) + "/home/.wolf/main");
    const QString notHooked =
        "autoexec.cfg not updated\n\n@/sys/usr/lib/rtcw/main/autoexec.cfg could not be written: the file is "
        "read-only.\n@/home/.wolf/main/autoexec.cfg could not be written: ";
    ASSERT_EQ(mkfifo(QFile::encodeName(home).constData(), 0644), 0);
    EXPECT_EQ(save("home/.wolf").message, shown(notHooked + "it is a pipe (FIFO), not an ordinary file."));
    QFile::remove(home);
    ASSERT_TRUE(QFile::link(real(root()) + "/elsewhere/autoexec.cfg", home));
    EXPECT_EQ(save("home/.wolf").message,
              shown(notHooked + "it is a link to @/elsewhere/autoexec.cfg, which does not exist."));
    EXPECT_FALSE(QFileInfo::exists(real(root()) + "/elsewhere"));
    EXPECT_EQ(readBytes(real(root()) + "/sys/usr/lib/rtcw/main/autoexec.cfg"), "set com_hunkmegs 128\n");
}

// ~/.wolf is a link to another disk: the engines' home is written through it,
// and the player's dotfile links stay links.
TEST_F(SaveLinks, ALinkedHomeAndALinkedAutoexecAreWrittenThrough) {
    const QString disk = real(root()) + "/disk/wolf";
    makeFolder(disk + "/main");
    makeFolder(real(root()) + "/home");
    ASSERT_TRUE(QFile::link(disk, real(root()) + "/home/.wolf"));
    const QString dotfile = real(root()) + "/dotfiles/autoexec.cfg";
    makeFile(dotfile, "bind a b\n");
    ASSERT_TRUE(QFile::link(dotfile, disk + "/main/autoexec.cfg"));
    makeFile(real(root()) + "/games/iortcw/iowolfmp.x86_64");
    makeFolder(real(root()) + "/games/iortcw/main");
    const save::Outcome outcome = save("games/iortcw");
    EXPECT_EQ(outcome.message, shown("File Created\n\nAlso written, so that the game runs the new "
                                     "keys:\n@/home/.wolf/main: autoexec.cfg"));
    EXPECT_EQ(readBytes(dotfile), "bind a b\n" + kHookLf);
    EXPECT_EQ(QFileInfo(disk + "/main/autoexec.cfg").symLinkTarget(), dotfile);
    EXPECT_TRUE(QFileInfo(real(root()) + "/home/.wolf").isSymLink());
    EXPECT_EQ(readBytes(real(root()) + "/games/iortcw/main/Kestrune.cfg"), kScript);

    // Chosen through the link itself, the home's own files are no files written elsewhere.
    makeDebian();
    QFile::remove(disk + "/main/autoexec.cfg");
    EXPECT_EQ(save("home/.wolf").message, "File Created");
    EXPECT_EQ(readBytes(disk + "/main/autoexec.cfg"), "set com_hunkmegs 128\n" + kHookLf);
    EXPECT_EQ(readBytes(disk + "/main/Kestrune.cfg"), kScript);
}

} // namespace
