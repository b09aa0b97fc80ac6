#include "MainWindowModel.h"

namespace talvane {

MainWindowModel::MainWindowModel(QObject* parent) : QObject(parent) {
    // Read once a folder is set, whether or not it is the one before.
    connect(&m_keys, &keys::KeySet::gameFolderChanged, this,
            [this] { m_gameConfig.readFor(m_keys.gameFolder()); });
    connect(&m_gameConfig, &GameConfigReader::changed, this, &MainWindowModel::gameBindingsChanged);
}

} // namespace talvane
