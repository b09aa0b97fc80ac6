// What only systems without a registry, or with symbolic links, can damage: a
// settings file that is a link to nothing, and the registry store itself.
#include "DamagedInput.h"
#include "core/keys/KeySet.h"
#include "gui/FolderDialog.h"
#include "gui/Program.h"
#include "gui/widgets/FolderList.h"

using namespace talvane;
using talvane::test::DamagedInputTest;
using talvane::test::readBytes;

namespace {

TEST_F(DamagedInputTest, SettingsFileThatIsALinkToNothing) {
    startWithDamagedSettings(Damage::DanglingLink);
}

TEST_F(DamagedInputTest, DamagedRegistryStore) {
    for (Damage kind : {Damage::Garbage, Damage::Huge, Damage::Folder, Damage::DanglingLink}) {
        damage(storePath(), kind);
        const QByteArray before = fingerprint(storePath());
        messages.clear();
        start();
        EXPECT_EQ(messages, QStringList{"Please Select RTCW Directory"}) << int(kind);
        EXPECT_EQ(program().keys()->gameFolder(), std::nullopt);
        FolderDialog* dialog = program().folderDialog();
        ASSERT_TRUE(dialog->folderList()->setPath(game()).ok());
        messages.clear();
        QTest::mouseClick(dialog->setDirButton(), Qt::LeftButton);
        EXPECT_EQ(program().keys()->gameFolder(), game()) << "the folder is used for the run";
        if (kind == Damage::Folder || kind == Damage::DanglingLink) {
            EXPECT_EQ(fingerprint(storePath()), before) << int(kind) << ": written over";
            ASSERT_EQ(messages.size(), 1) << int(kind);
            EXPECT_TRUE(messages[0].contains("could not remember")) << messages[0].toStdString();
        } else {
            EXPECT_EQ(fingerprint(storePath() + ".damaged"), before)
                << int(kind) << ": the damaged store is kept";
            EXPECT_TRUE(readBytes(storePath()).contains("\"GamePath\"")) << int(kind);
        }
        unloadAll();
        QDir(root() + "/config").removeRecursively();
    }
}

} // namespace
