#include "gui/model/MainWindowModel.h"

#include "core/commands/Catalogue.h"
#include "core/filenames/FileNames.h"
#include "core/game/EngineFolders.h"
#include "core/game/GameFiles.h"
#include "core/hints/KeysFromGame.h"
#include "core/save/BindScript.h"
#include "core/save/KeyClearing.h"
#include "core/stores/Settings.h"
#include "platform/Files.h"

#include <QDir>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace talvane {

namespace {

// The thread of a game folder's files: the folder as the program names it, or
// the placeholder's before one is set.
QString folderKey(const std::optional<QString>& folder) {
    return folder ? *folder : QString::fromLatin1(filenames::kUnsetGameFolder);
}

// The clock as it read when Save began (time first, then date): Save's work
// may go on after the window has stopped waiting for it, and never reads a
// clock that a test has taken away since.
class ReadClock : public platform::Clock {
public:
    explicit ReadClock(const platform::Clock& clock) : m_time(clock.longTime()), m_date(clock.shortDate()) {}
    QString longTime() const override { return m_time; }
    QString shortDate() const override { return m_date; }

private:
    QString m_time, m_date;
};

MainWindowModel::StoredSettings readSettings(const std::optional<QString>& folder,
                                             const game::SearchRoots& roots) {
    MainWindowModel::StoredSettings stored;
    stored.file = game::pathInMain(folder, filenames::kSettingsFile, roots);
    stored.readable = stores::settings::checkReadable(stored.file);
    // A flag left on by a run that never shut down is cleared before loading,
    // so stored texts load untranslated.
    if (stores::settings::editingFlagOn(stored.file))
        stores::settings::setEditingFlag(false, stored.file);
    stored.keys = stores::settings::loadKeys(stored.file);
    stored.holdsKeys = stores::settings::holdsKeys(stored.file);
    stored.keyboardShown = stores::settings::keyboardShownAtStart(stored.file);
    return stored;
}

} // namespace

MainWindowModel::MainWindowModel(QObject* parent) : QObject(parent) {
    useSettingsFolder(m_keys.gameFolder());
    m_keys.readEditingFlagWith([this](const QString& file) { return editingFlagOn(file); });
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
    connect(&m_playerKeyboard, &SystemLayoutReader::changed, this, &MainWindowModel::updateKeyMap);
    // The bindings may be at hand at start-up or arrive later.
    connect(this, &MainWindowModel::gameBindingsChanged, this, &MainWindowModel::fillFromGame);
    updateKeyMap();
}

void MainWindowModel::loadStoredKeys(const StoredSettings& stored) {
    m_keys.useSettingsFile(stored.file);
    // The flag was cleared before the keys were read (they load untranslated).
    for (int box = 0; box < commands::kBoxCount; ++box)
        m_keys.setKey(box, stored.keys.value(box));
    // Keys are stored only by Save, so a file without any has never been
    // saved from; one that could not be read may hold keys and is left to the player.
    if (!stored.holdsKeys) {
        m_gameFill = m_keys.gameFolder() ? GameFill::ForStartFolder : GameFill::ForChosenFolder;
        m_gameFillFolder = m_keys.gameFolder().value_or(QString());
    }
}

void MainWindowModel::fillFromGame() {
    if (m_gameFill == GameFill::Done || !m_keys.gameFolder())
        return;
    if (m_gameFill == GameFill::ForChosenFolder) {
        // The folder chosen at a first start may hold the settings of an
        // earlier installation of Talvane: its keys are the player's, not the game's.
        const QString chosen = *m_keys.gameFolder();
        if (chosenFolderHoldsKeys(chosen)) {
            m_gameFill = GameFill::Done;
            return;
        }
        m_gameFill = GameFill::ForStartFolder;
        m_gameFillFolder = chosen;
    }
    // Another folder since: its bindings are not for these boxes.
    if (!game::sameFolder(*m_keys.gameFolder(), m_gameFillFolder, game::searchRoots().platform)) {
        m_gameFill = GameFill::Done;
        return;
    }
    const QStringList found = hints::keysFromGame(boundKeys().bindings());
    const auto filled =
        std::count_if(found.begin(), found.end(), [](const QString& key) { return !key.isEmpty(); });
    if (filled == 0)
        return;
    m_gameFill = GameFill::Done;
    // The names are the game's own: a "1" is the top row's key, never the keypad's.
    for (int box = 0; box < commands::kBoxCount; ++box)
        if (!found[box].isEmpty())
            m_keys.changeKey(box, found[box], keys::KeySet::Translation::None);
    emit filledFromGame(int(filled));
}

void MainWindowModel::updateKeyMap() {
    layouts::FolderKeyboard keyboard;
    keyboard.layout = m_playerKeyboard.layout();
    keyboard.builds = m_gameConfig.builds();
    keyboard.gameLanguage = m_gameConfig.bindings().bindings().gameLanguage();
    if (keyboard == m_keyMap.keyboard())
        return;
    m_keyMap = layouts::KeyMap(std::move(keyboard));
    emit keyMapChanged();
}

// What the folder's script clears of bindings the player gave its keys in the
// game since. Read beside the folder's own thread, so that a config on a slow
// drive holds up neither the window nor the settings file; a notice for a
// folder set since is dropped.
void MainWindowModel::findClearingNotice() {
    const int request = ++m_clearingRequest;
    // The notice of the folder before goes at once; this one's, if any, when it has been read.
    m_clearingUndone.reset();
    emit clearingNoticeChanged();
    const std::optional<QString> folder = m_keys.gameFolder();
    if (!folder || folder->isEmpty())
        return;
    m_clearingReads = std::make_unique<platform::FolderWorker>(*folder, QStringLiteral("clearing"));
    auto undone = std::make_shared<std::optional<save::UndoneClearing>>();
    m_clearingReads->post(
        [undone, folder, roots = game::searchRoots()] {
            const QString game = platform::comparablePath(*folder);
            *undone = save::undoneClearing(game::foldersSearched(game, game::buildsIn(game, roots), roots),
                                           game::pathInMain(folder, filenames::kScriptFile, roots));
        },
        [this, undone, request] {
            if (request != m_clearingRequest || !*undone)
                return;
            m_clearingUndone = *undone;
            emit clearingNoticeChanged();
        });
}

QString MainWindowModel::clearingNotice() const {
    return m_clearingUndone ? save::clearingNoticeText(*m_clearingUndone) : QString();
}

void MainWindowModel::useSettingsFolder(const std::optional<QString>& folder) {
    if (m_settingsFolder && m_settingsFolder->folder() == folderKey(folder))
        return;
    m_settingsFolder = std::make_unique<platform::FolderWorker>(folderKey(folder));
}

// The window waits a moment for them, so that a start from a drive that
// answers shows the keys in the first frame; after that they come whenever
// the drive answers, and the window goes on without them meanwhile.
void MainWindowModel::readStoredSettings(std::function<void(const StoredSettings&)> done) {
    const std::optional<QString> folder = m_keys.gameFolder();
    useSettingsFolder(folder);
    struct Reading {
        std::mutex mutex;
        std::condition_variable ended;
        bool finished = false;
        StoredSettings stored;
        bool taken = false; // by the window; only its thread uses this
    };
    auto reading = std::make_shared<Reading>();
    const auto take = [reading, done] {
        if (!std::exchange(reading->taken, true))
            done(reading->stored);
    };
    m_settingsFolder->post(
        [reading, folder, roots = game::searchRoots()] {
            StoredSettings stored = readSettings(folder, roots);
            const std::lock_guard lock(reading->mutex);
            reading->stored = std::move(stored);
            reading->finished = true;
            reading->ended.notify_all();
        },
        take);
    {
        std::unique_lock lock(reading->mutex);
        if (!reading->ended.wait_for(lock, kStartWait, [&reading] { return reading->finished; }))
            return;
    }
    take();
}

bool MainWindowModel::editingFlagOn(const QString& file) {
    auto on = std::make_shared<bool>(false);
    return m_settingsFolder->run(kFolderWait, [on, file] { *on = stores::settings::editingFlagOn(file); }) &&
           *on;
}

void MainWindowModel::setEditingFlag(bool on) {
    m_settingsFolder->run(kFolderWait,
                          [on, file = m_keys.settingsFile()] { stores::settings::setEditingFlag(on, file); });
}

void MainWindowModel::storeKeyboardShown(bool shown) {
    m_settingsFolder->run(kFolderWait, [shown, file = m_keys.settingsFile()] {
        stores::settings::storeKeyboardShown(shown, file);
    });
}

bool MainWindowModel::chosenFolderHoldsKeys(const QString& folder) {
    auto holds = std::make_shared<bool>(true);
    platform::FolderWorker worker(folder);
    worker.run(kFolderWait, [holds, folder, roots = game::searchRoots()] {
        *holds = stores::settings::holdsKeys(game::pathInMain(folder, filenames::kSettingsFile, roots));
    });
    return *holds;
}

std::optional<save::Outcome> MainWindowModel::writeScript(const QStringList& keys,
                                                          const save::GameConfigBindings& config) {
    const std::optional<QString> folder = m_keys.gameFolder();
    auto outcome = std::make_shared<save::Outcome>();
    platform::FolderWorker worker(folderKey(folder));
    const bool written = worker.run(kSaveWait, [outcome, folder, autoLoad = m_keys.autoLoad(), keys, config,
                                                clock = std::make_shared<ReadClock>(platform::clock()),
                                                roots = game::searchRoots()] {
        *outcome = save::writeScript(folder, autoLoad, keys, *clock, roots,
                                     [config](const QList<game::EngineFolders>&) { return config; });
    });
    if (!written)
        return std::nullopt;
    return *outcome;
}

std::optional<MainWindowModel::Stored> MainWindowModel::storeKeys(const QStringList& keys) {
    const std::optional<QString> folder = m_keys.gameFolder();
    auto stored = std::make_shared<Stored>();
    platform::FolderWorker worker(folderKey(folder));
    if (!worker.run(kFolderWait, [stored, folder, keys, roots = game::searchRoots()] {
            stored->file = game::pathInMain(folder, filenames::kSettingsFile, roots);
            stored->result = stores::settings::storeKeys(keys, stored->file);
        }))
        return std::nullopt;
    m_keys.followGameFolder(stored->file);
    useSettingsFolder(folder);
    return *stored;
}

QString MainWindowModel::gameFolderShown() const {
    return QDir::toNativeSeparators(platform::nativePath(folderKey(m_keys.gameFolder())));
}

} // namespace talvane
