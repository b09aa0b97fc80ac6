#pragma once

#include "core/game/Installations.h"

#include <QObject>

#include <memory>

class QThread;

namespace talvane {

// Looks for the game's installations on a thread of its own and reports each
// on the thread that made this object, as soon as it is found. A drive that
// is slow to answer holds up only that thread, never the window.
class InstallationSearch : public QObject {
    Q_OBJECT
public:
    explicit InstallationSearch(const game::SearchRoots& roots, QObject* parent = nullptr);
    // Stops the looking and waits for the thread to end; one held up by a
    // drive that does not answer is left to end by itself, and reports nothing.
    ~InstallationSearch() override;

    bool isFinished() const { return m_finished; }

signals:
    void found(const game::Installation& installation);
    void finished();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    QThread* m_thread = nullptr; // no parent: one held up by a drive outlives this object
    bool m_finished = false;
};

} // namespace talvane
