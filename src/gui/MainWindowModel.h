#pragma once

#include "core/GameConfig.h"
#include "core/KeySet.h"

#include <QObject>

namespace talvane {

// What one load of the main window shows and edits: the player's keys, and the
// bindings the game's own config holds for their game folder, read again
// whenever the folder is set. The program makes one with each load of the main
// window and deletes it after that window, so a load starts afresh.
class MainWindowModel : public QObject {
    Q_OBJECT
public:
    explicit MainWindowModel(QObject* parent = nullptr);

    KeySet& keys() { return m_keys; }
    const KeySet& keys() const { return m_keys; }
    // What the game's own config binds, never written.
    const gameconfig::Bindings& gameBindings() const { return m_gameBindings; }

signals:
    void gameBindingsChanged();

private:
    void readGameBindings();

    KeySet m_keys;
    gameconfig::Bindings m_gameBindings;
};

} // namespace talvane
