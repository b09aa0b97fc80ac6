#include "MainWindowModel.h"

#include "core/hints/GameBindings.h"

namespace talvane {

MainWindowModel::MainWindowModel(QObject* parent) : QObject(parent) {
    connect(&m_keys, &keys::KeySet::gameFolderChanged, this, &MainWindowModel::readGameBindings);
}

// From the config the game wrote last for this folder: read once a folder is set.
void MainWindowModel::readGameBindings() {
    m_gameBindings = hints::bindingsFor(m_keys.gameFolder());
    emit gameBindingsChanged();
}

} // namespace talvane
