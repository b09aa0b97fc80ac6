// Links and pipes in mod folders: an autoexec.cfg that is a link to a file is
// hooked through the link, a pipe is named and never waited on, and a mod
// folder that is a link to nothing holds nothing to hook.
#include "FixedClock.h"
#include "SaveOverLayouts.h"
#include "core/save/Save.h"

#include <QFile>

#include <sys/stat.h>

using namespace talvane;
using talvane::test::FixedClock;
using talvane::test::readBytes;

namespace {

using ModServersPosix = talvane::test::SaveOverLayouts;

TEST_F(ModServersPosix, LinksAndPipesInModFolders) {
    const QString base = real(root());
    makeFolder(base + "/games/rtcw/main");
    makeFile(base + "/games/rtcw/iowolfmp.x86_64");
    // osp's autoexec.cfg is a link to the player's file kept elsewhere.
    makeFile(base + "/configs/osp-autoexec.cfg", "set cg_fov 100\n");
    makeFolder(base + "/home/.wolf/osp");
    ASSERT_TRUE(QFile::link(base + "/configs/osp-autoexec.cfg", base + "/home/.wolf/osp/autoexec.cfg"));
    // shrub's is a pipe.
    makeFolder(base + "/home/.wolf/shrub");
    const QString pipe = base + "/home/.wolf/shrub/autoexec.cfg";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    makeFile(base + "/home/.wolf/shrub/wolfconfig_mp.cfg", "unbindall\n");
    // A mod folder that is a link to nothing.
    ASSERT_TRUE(QFile::link(base + "/gone", base + "/home/.wolf/lost"));

    const save::Outcome outcome =
        save::writeScript(base + "/games/rtcw", true, keys(), FixedClock(), linuxRoots());
    EXPECT_EQ(readBytes(base + "/configs/osp-autoexec.cfg"), "set cg_fov 100\n\nexec Kestrune.cfg\n");
    EXPECT_TRUE(QFileInfo(base + "/home/.wolf/osp/autoexec.cfg").isSymLink());
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(outcome.message.contains(QDir::toNativeSeparators(pipe) + " could not be read: it is a pipe"))
        << outcome.message;
    EXPECT_FALSE(QFileInfo::exists(base + "/gone"));
}

} // namespace
