#include "KeySet.h"

#include "Catalogue.h"
#include "KeyNames.h"
#include "Settings.h"

namespace talvane {

KeySet::KeySet() {
    m_keys.resize(kBoxCount);
    m_settingsFile = settings::pathFor(m_gameFolder);
}

void KeySet::changeKey(int box, const QString& text, Translation translation) {
    m_keys[box] = text;
    emit keyChanged(box, text);
    // The flag is read from the file on every pass, since another running
    // instance may have changed it.
    QString name = text;
    if (translation == Translation::Keypad && settings::editingFlagOn(m_settingsFile)) {
        const QString keypad = translateKeypadName(name);
        if (!keypad.isEmpty())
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
    m_settingsFile = settings::pathFor(m_gameFolder);
}

void KeySet::startWith(const std::optional<QString>& gameFolder) {
    m_gameFolder = gameFolder;
    followGameFolder();
    emit gameFolderChanged();
}

} // namespace talvane
