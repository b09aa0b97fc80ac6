#include "MainWindowModel.h"

#include "core/game/EngineFolders.h"
#include "core/hints/GameBindings.h"
#include "core/save/BindScript.h"
#include "core/save/KeyClearing.h"
#include "platform/Files.h"

#include <QDir>

namespace talvane {

MainWindowModel::MainWindowModel(QObject* parent) : QObject(parent) {
    connect(&m_keys, &keys::KeySet::gameFolderChanged, this, &MainWindowModel::readGameBindings);
}

// From the config the game wrote last for this folder: read once a folder is set.
void MainWindowModel::readGameBindings() {
    m_gameBindings = hints::bindingsFor(m_keys.gameFolder());
    m_clearingNotice.clear();
    if (const std::optional<QString> folder = m_keys.gameFolder(); folder && !folder->isEmpty()) {
        const game::SearchRoots roots = game::searchRoots();
        const QString game = QDir::cleanPath(QDir::fromNativeSeparators(platform::nativePath(*folder)));
        m_clearingNotice =
            save::clearingNotice(game::foldersSearched(game, game::buildsIn(game, roots), roots),
                                 save::scriptPath(folder))
                .value_or(QString());
    }
    emit gameBindingsChanged();
}

} // namespace talvane
