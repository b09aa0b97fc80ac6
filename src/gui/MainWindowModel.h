#pragma once

#include "GameConfigReader.h"
#include "PlayerKeyboard.h"
#include "core/game/GameConfig.h"
#include "core/keys/KeySet.h"
#include "core/layouts/EngineNames.h"

#include <QObject>

namespace talvane {

// What one load of the main window shows and edits: the player's keys, and the
// bindings the game's own config holds for their game folder (and what the
// folder's script clears of them), read whenever the folder is set and again
// whenever the config changed. The program makes one with each load of the
// main window and deletes it after that window, so a load starts afresh.
class MainWindowModel : public QObject {
    Q_OBJECT
public:
    explicit MainWindowModel(QObject* parent = nullptr);

    keys::KeySet& keys() { return m_keys; }
    const keys::KeySet& keys() const { return m_keys; }
    // What the game's own config binds, never written; laid out by key for the hints.
    const game::Bindings& gameBindings() const { return m_gameConfig.bindings().bindings(); }
    const hints::BoundKeys& boundKeys() const { return m_gameConfig.bindings(); }
    // Reads the game's config again if it changed (the window was activated).
    void checkGameConfig() {
        m_gameConfig.check();
        m_playerKeyboard.refresh();
    }
    // The names the engines that may run from the folder give the player's
    // keys: from the layout, the folder's engines and the game's language setting.
    const layouts::KeyMap& keyMap() const { return m_keyMap; }
    // Whether the config is being read or checked now.
    bool readingGameConfig() const { return m_gameConfig.isReading(); }
    // What the config binds for Save, waiting for it a few seconds at most.
    save::GameConfigBindings gameConfigForSave() { return m_gameConfig.waitForSave(); }
    // What the folder's script does against the player's later bindings, in
    // a sentence ("Save again to stop clearing F5"); empty when nothing.
    const QString& clearingNotice() const { return m_clearingNotice; }

signals:
    void gameBindingsChanged();
    // Found again when the folder is set, not when the config is read again.
    void clearingNoticeChanged();
    void keyMapChanged();

private:
    keys::KeySet m_keys;
    void findClearingNotice();

    void updateKeyMap();

    GameConfigReader m_gameConfig;
    PlayerKeyboard m_playerKeyboard;
    layouts::KeyMap m_keyMap;
    QString m_clearingNotice;
};

} // namespace talvane
