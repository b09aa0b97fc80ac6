#include "MainWindowModel.h"

#include "core/game/EngineFolders.h"
#include "core/save/BindScript.h"
#include "core/save/KeyClearing.h"
#include "platform/Files.h"

#include <QDir>

namespace talvane {

MainWindowModel::MainWindowModel(QObject* parent) : QObject(parent) {
    // Read once a folder is set, whether or not it is the one before.
    connect(&m_keys, &keys::KeySet::gameFolderChanged, this, [this] {
        findClearingNotice();
        m_gameConfig.readFor(m_keys.gameFolder());
    });
    // The key map first, so that hints shown for new bindings use it.
    connect(&m_gameConfig, &GameConfigReader::changed, this, [this] {
        updateKeyMap();
        emit gameBindingsChanged();
    });
    connect(&m_playerKeyboard, &PlayerKeyboard::changed, this, &MainWindowModel::updateKeyMap);
    updateKeyMap();
}

void MainWindowModel::updateKeyMap() {
    layouts::Keyboard keyboard;
    keyboard.layout = m_playerKeyboard.layout();
    keyboard.builds = m_gameConfig.builds();
    keyboard.gameLanguage = m_gameConfig.bindings().bindings().gameLanguage();
    if (keyboard == m_keyMap.keyboard())
        return;
    m_keyMap = layouts::KeyMap(std::move(keyboard));
    emit keyMapChanged();
}

// What the folder's script clears of bindings the player gave its keys in the game since.
void MainWindowModel::findClearingNotice() {
    m_clearingNotice.clear();
    if (const std::optional<QString> folder = m_keys.gameFolder(); folder && !folder->isEmpty()) {
        const game::SearchRoots roots = game::searchRoots();
        const QString game = QDir::cleanPath(QDir::fromNativeSeparators(platform::nativePath(*folder)));
        m_clearingNotice =
            save::clearingNotice(game::foldersSearched(game, game::buildsIn(game, roots), roots),
                                 save::scriptPath(folder))
                .value_or(QString());
    }
    emit clearingNoticeChanged();
}

} // namespace talvane
