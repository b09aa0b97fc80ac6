#pragma once

#include "core/game/GameConfig.h"
#include "core/game/SearchRoots.h"
#include "core/hints/GameBindings.h"
#include "core/save/Save.h"
#include "platform/Seam.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace talvane {

// The game's own config for the game folder, read on a thread of its own: a
// config on a drive that does not answer, or a large one, never holds up the
// window. It is read again only when another config became the newest or its
// size or time of change differs (the game rewrites it while Talvane is open).
// A read that never ends holds up only its thread, which is left to end by itself.
class GameConfigReader : public QObject {
    Q_OBJECT
public:
    explicit GameConfigReader(QObject* parent = nullptr);
    ~GameConfigReader() override;

    // Reads the config for a game folder, whatever was read before; a read for an earlier folder is dropped.
    void readFor(const std::optional<QString>& gameFolder);
    // Reads the config again if it changed; after a read in progress, if one is.
    void check();
    bool isReading() const { return m_job != nullptr; }
    // What the config binds, as read last; none before the first read ends.
    const hints::BoundKeys& bindings() const { return m_bindings; }
    // The engines that may run from the folder, as found by the last read.
    game::EngineBuilds builds() const { return m_version.builds; }

    // For Save: checks the config and waits for the check, or for the read in
    // progress, at most a few seconds; a read that has not ended by then
    // counts as no config, and the result names the file.
    save::GameConfigBindings waitForSave();

    // How a config file is read and how long Save waits, in place of the real
    // ones while it lives. read runs on the reading thread.
    struct Reading {
        std::function<game::Bindings(const QString& file)> read;
        std::chrono::milliseconds saveWait;
    };
    class ScopedReading : public platform::Override<Reading> {
    public:
        explicit ScopedReading(Reading reading);
    };

signals:
    void changed(); // bindings() holds what a new read found

private:
    struct Job;
    struct Receiver;
    void start(bool force);
    void finish(const std::shared_ptr<Job>& job);

    std::optional<QString> m_folder;
    bool m_folderSet = false;
    game::ConfigVersion m_version; // of the config read last
    hints::BoundKeys m_bindings;
    std::shared_ptr<Job> m_job; // the read or check in progress
    bool m_checkAgain = false;  // asked to check while one was in progress
    std::shared_ptr<Receiver> m_receiver;
};

} // namespace talvane
