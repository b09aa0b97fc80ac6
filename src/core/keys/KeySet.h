#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The player's keys: the text of every box in catalogue order, the game folder
// and the auto-load choice. The main window shows and edits it; Save and the
// settings store work from it.
namespace talvane::keys {

class KeySet : public QObject {
    Q_OBJECT
public:
    KeySet();

    // The box texts in catalogue order (keys()[0] is the first box): every box, empty ones included.
    const QStringList& keys() const { return m_keys; }
    const QString& key(int box) const { return m_keys.at(box); }

    // The box reports that its text changed (typing replaces a selection with
    // the same text too): keyChanged() reports it and the box pipeline runs.
    // While the settings file's editing flag is on, a bare keypad character
    // becomes the keypad key's name; writing that back is a change of its own,
    // a nested pass reported before the outer one finishes. Each pass ends by
    // handing its name to keyNamed().
    // Untranslated: the text is a key's name already (a pressed key, a
    // clicked key cap), so the keypad translation is left out.
    enum class Translation { Keypad, None };
    void changeKey(int box, const QString& text, Translation translation = Translation::Keypad);
    // The program assigns a box's text: a change, unless the box holds it already.
    void setKey(int box, const QString& text);

    // The game folder chosen or stored for this run, or nothing yet.
    const std::optional<QString>& gameFolder() const { return m_gameFolder; }
    // Starts off in every run: only the folder dialog turns it on.
    bool autoLoad() const { return m_autoLoad; }
    void useGameFolder(const QString& folder, bool autoLoad);
    // The settings file: that of the game folder the run started with, until a
    // Save moves it to the folder chosen since (followGameFolder()).
    const QString& settingsFile() const { return m_settingsFile; }
    void followGameFolder();
    // The same, with the settings file of the game folder already worked out
    // (off the window's thread: working it out looks into the folder).
    void followGameFolder(const QString& settingsFile);
    // Sets the game folder found at start-up and the settings file with it.
    void startWith(const std::optional<QString>& gameFolder);
    // Sets the game folder found at start-up; the settings file is given once
    // it has been worked out (useSettingsFile()).
    void setStartFolder(const std::optional<QString>& gameFolder);
    void useSettingsFile(const QString& file) { m_settingsFile = file; }

    // How the editing flag is read on every pass: from the settings file
    // (stores::settings::editingFlagOn), unless the program reads it otherwise.
    using EditingFlag = std::function<bool(const QString& settingsFile)>;
    void readEditingFlagWith(EditingFlag reader) { m_editingFlag = std::move(reader); }

signals:
    void keyChanged(int box, const QString& text);
    // Each pass of the box pipeline ends by naming its key (which may be
    // empty or no key at all): the on-screen keyboard marks it.
    void keyNamed(const QString& name);
    // The game folder was set: at start-up, or chosen in the folder dialog.
    void gameFolderChanged();

private:
    QStringList m_keys;
    std::optional<QString> m_gameFolder;
    bool m_autoLoad = false;
    QString m_settingsFile;
    EditingFlag m_editingFlag;
};

} // namespace talvane::keys
