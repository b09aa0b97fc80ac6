// What only systems without a registry, or with symbolic links, can damage: a
// settings file that is a link to nothing, and the registry store itself.
#include "DamagedInput.h"
#include "core/keys/KeySet.h"
#include "gui/Program.h"
#include "gui/Translations.h"
#include "gui/widgets/FolderList.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/MainWindow.h"

#include <QPushButton>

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

// A store that cannot be written: the language chosen is spoken all the same,
// the notice line says the next start will not, and the store stays as it was.
TEST_F(DamagedInputTest, ALanguageTheStoreCannotKeep) {
    storeGamePath(game());
    for (Damage kind : {Damage::Folder, Damage::DanglingLink}) {
        MainWindow* main = start(); // the game folder was read before the damage
        damage(storePath(), kind);
        const QByteArray before = fingerprint(storePath());
        chooseMenuItem("languageItem_fr");
        EXPECT_EQ(main->saveButton()->text(), QStringLiteral("Enregistrer")) << int(kind);
        EXPECT_TRUE(main->notice().startsWith(QStringLiteral("Talvane n'a pas pu retenir la langue")))
            << int(kind) << ": " << main->notice().toStdString();
        EXPECT_EQ(fingerprint(storePath()), before) << int(kind) << ": written over";
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        unloadAll();
        removeTranslations();
        QFile::remove(storePath());
        QDir(storePath()).removeRecursively();
        storeGamePath(game());
    }
}

} // namespace
