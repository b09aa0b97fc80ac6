#pragma once

#include "core/game/GameConfig.h"
#include "core/keys/KeySet.h"

#include <QObject>

namespace talvane {

// What one load of the main window shows and edits: the player's keys, and the
// bindings the game's own config holds for their game folder (and what the
// folder's script clears of them), read again
// whenever the folder is set. The program makes one with each load of the main
// window and deletes it after that window, so a load starts afresh.
class MainWindowModel : public QObject {
    Q_OBJECT
public:
    explicit MainWindowModel(QObject* parent = nullptr);

    keys::KeySet& keys() { return m_keys; }
    const keys::KeySet& keys() const { return m_keys; }
    // What the game's own config binds, never written.
    const game::Bindings& gameBindings() const { return m_gameBindings; }
    // What the folder's script does against the player's later bindings, in
    // a sentence ("Save again to stop clearing F5"); empty when nothing.
    const QString& clearingNotice() const { return m_clearingNotice; }

signals:
    void gameBindingsChanged();

private:
    void readGameBindings();

    keys::KeySet m_keys;
    game::Bindings m_gameBindings;
    QString m_clearingNotice;
};

} // namespace talvane
