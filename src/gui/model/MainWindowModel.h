#pragma once

#include "core/game/GameConfig.h"
#include "core/keys/KeySet.h"
#include "core/layouts/EngineNames.h"
#include "core/save/KeyClearing.h"
#include "gui/model/GameConfigReader.h"
#include "gui/system/SystemLayoutReader.h"
#include "platform/Files.h"
#include "platform/FolderWorker.h"

#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace talvane {

// What one load of the main window shows and edits: the player's keys, and the
// bindings the game's own config holds for their game folder (and what the
// folder's script clears of them), read whenever the folder is set and again
// whenever the config changed. The program makes one with each load of the
// main window and deletes it after that window, so a load starts afresh.
// The files of the game folder (the settings file, Save's files) are touched
// on the folder's own thread (platform::FolderWorker): start-up's reads without
// waiting, everything else with a bounded wait, after which the folder counts
// as one that does not answer for the rest of the run.
class MainWindowModel : public QObject {
    Q_OBJECT
public:
    // What start-up reads of the settings file, in the order it reads it.
    struct StoredSettings {
        QString file;                  // the settings file, as worked out for the game folder
        platform::FileResult readable; // checkReadable(); the keys are empty when it failed
        QStringList keys;              // every box's stored key
        bool holdsKeys = true;         // whether it was ever saved from
        bool keyboardShown = false;    // the keyboard opens at start
    };

    // How long the window's thread waits for the game folder's files: for one
    // read or write of the settings file, and for Save's script and hook.
    static constexpr std::chrono::milliseconds kFolderWait{3000};
    static constexpr std::chrono::milliseconds kSaveWait{5000};
    // How long start-up waits for the stored keys before it shows the window without them.
    static constexpr std::chrono::milliseconds kStartWait{200};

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
    // a sentence in the language installed now ("Save again to stop clearing
    // F5"); empty when nothing.
    QString clearingNotice() const;

    // Start-up's keys: the settings file in use and every box's stored key,
    // loaded untranslated. A file that holds no keys was never saved from: its
    // boxes wait for the voice chats the game's config binds (fillFromGame()).
    void loadStoredKeys(const StoredSettings& stored);
    // The first start's fill: boxes loaded from a settings file without keys
    // take the voice chats the game's config already binds, once, when its
    // bindings are at hand: for the folder start-up found, or at a first start
    // for the folder the player chooses (unless that folder's settings file
    // holds keys of an earlier installation). Reports filledFromGame(). Runs
    // again whenever new bindings come, until it filled a box or the wait ends.
    void fillFromGame();
    // The player's first edit or a Save: the boxes are theirs, and no fill comes.
    void endGameFill() { m_gameFill = GameFill::Done; }
    // The editing flag's protocol: on once the keys are in, so that typed
    // keypad characters are translated, and off at shutdown. Both writes stay
    // silent: on a first start they go to the placeholder folder, which
    // normally does not exist, and a flag that did not land only leaves typed
    // keypad characters as typed. (Start-up clears a flag left on before it reads.)
    void startEditing() { setEditingFlag(true); }
    void endEditing() { setEditingFlag(false); }

    // Start-up's reads of the settings file of the folder the run starts
    // with, off the window's thread (a flag left on is cleared on the way);
    // done gets them on the window's thread: before this returns when they
    // come within kStartWait, else whenever the drive answers.
    void readStoredSettings(std::function<void(const StoredSettings&)> done);
    // The editing flag of the settings file, read with a bounded wait: off
    // when its folder does not answer.
    bool editingFlagOn(const QString& file);
    // Writes to the settings file in use: the editing flag and whether the
    // keyboard is shown. The wait is bounded; nothing is written in a folder
    // that does not answer.
    void setEditingFlag(bool on);
    void storeKeyboardShown(bool shown);
    // Whether the settings file of a folder chosen since start-up holds keys;
    // true when the folder does not answer (what it holds is unknown).
    bool chosenFolderHoldsKeys(const QString& folder);

    // Save's script and hook, written on the game folder's thread (the config
    // read beforehand): nothing when the folder does not answer in time.
    std::optional<save::Outcome> writeScript(const QStringList& keys, const save::GameConfigBindings& config);
    // Stores the keys in the settings file of the game folder, which becomes
    // the one in use; nothing when the folder does not answer in time.
    struct Stored {
        QString file;
        platform::FileResult result;
    };
    std::optional<Stored> storeKeys(const QStringList& keys);
    // The folder Save and the settings file of the game folder lie in, as the player named it.
    QString gameFolderShown() const;

signals:
    void gameBindingsChanged();
    // The first start's fill put the game's keys into this many boxes (at least one).
    void filledFromGame(int boxes);
    // Found again when the folder is set, not when the config is read again.
    void clearingNoticeChanged();
    void keyMapChanged();

private:
    keys::KeySet m_keys;
    enum class GameFill { Done, ForStartFolder, ForChosenFolder };
    GameFill m_gameFill = GameFill::Done;
    QString m_gameFillFolder;
    void findClearingNotice();
    void useSettingsFolder(const std::optional<QString>& folder);

    void updateKeyMap();

    GameConfigReader m_gameConfig;
    SystemLayoutReader m_playerKeyboard;
    layouts::KeyMap m_keyMap;
    std::optional<save::UndoneClearing> m_clearingUndone;
    std::unique_ptr<platform::FolderWorker> m_settingsFolder; // the thread of the settings file's folder
    std::unique_ptr<platform::FolderWorker>
        m_clearingReads;       // reads for the notice, beside the folder's thread
    int m_clearingRequest = 0; // the notice asked for last
};

} // namespace talvane
