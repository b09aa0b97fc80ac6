#include "core/keys/KeySet.h"

#include "core/commands/Catalogue.h"
#include "core/console/Keypad.h"
#include "core/stores/Settings.h"

namespace talvane::keys {

KeySet::KeySet() {
    m_keys.resize(commands::kBoxCount);
    m_settingsFile = stores::settings::pathFor(m_gameFolder);
}

void KeySet::changeKey(int box, const QString& text, Translation translation) {
    m_keys[box] = text;
    emit keyChanged(box, text);
    // The flag decides only for a name the keypad translation changes; it is
    // then read from the file, since another running instance may have changed it.
    QString name = text;
    if (translation == Translation::Keypad) {
        const QString keypad = console::translateKeypadName(name);
        if (!keypad.isEmpty() &&
            (m_editingFlag ? m_editingFlag(m_settingsFile) : stores::settings::editingFlagOn(m_settingsFile)))
            name = keypad;
    }
    setKey(box, name); // a translated name runs one nested pass, which finds nothing more
    emit keyNamed(name);
}

void KeySet::setKey(int box, const QString& text) {
    if (m_keys.at(box) != text)
        changeKey(box, text);
}

void KeySet::useGameFolder(const QString& folder, bool autoLoad) {
    m_gameFolder = folder;
    m_autoLoad = autoLoad;
    emit gameFolderChanged();
}

void KeySet::followGameFolder() {
    followGameFolder(stores::settings::pathFor(m_gameFolder));
}

void KeySet::followGameFolder(const QString& settingsFile) {
    m_settingsFile = settingsFile;
}

void KeySet::startWith(const std::optional<QString>& gameFolder) {
    m_gameFolder = gameFolder;
    followGameFolder();
    emit gameFolderChanged();
}

void KeySet::setStartFolder(const std::optional<QString>& gameFolder) {
    m_gameFolder = gameFolder;
    emit gameFolderChanged();
}

} // namespace talvane::keys
