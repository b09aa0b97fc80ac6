#pragma once

#include "core/console/KeyWords.h"
#include "core/game/EngineFolders.h"
#include "core/layouts/PlayerLayout.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// The name each engine build gives the key at a place of the player's
// keyboard, which is the name a binding must use for that key to run it. The
// engines disagree (docs/keyboard-layouts.md): the original game on Windows
// goes by the key's place and its own language setting, on Linux by the
// character the layout types; iortcw by the character where it is ASCII, by
// the place (WORLD_<n>) where it is not, and always by the place on the top row.
namespace talvane::layouts {

using game::EngineBuild;

// The engine a build is of: its names and how its console reads them.
console::Engine engineOf(EngineBuild build);

// The original game's cl_language values that pick a key table.
inline constexpr int kEnglish = 0;
inline constexpr int kFrench = 1;
inline constexpr int kGerman = 2;

struct PlaceName {
    enum class Kind {
        Name,    // the engine delivers the key under `name`
        Nothing, // the key reaches the engine as no key at all: nothing can be bound to it
        Unknown, // Talvane does not know the engine's table (Italian and Spanish ones)
    };
    Kind kind = Kind::Unknown;
    QString name; // as written after bind: "z", "SEMICOLON", "WORLD_47", "0xfc"
    bool isName() const { return kind == Kind::Name; }
    friend bool operator==(const PlaceName&, const PlaceName&) = default;
};

// What an engine build calls the key at a place (kKeyPlaces) on this layout,
// with the original game's language setting.
PlaceName nameAt(EngineBuild build, int place, const PlayerLayout& layout, int gameLanguage);

// The engines' view of the player's keyboard for one game folder.
struct FolderKeyboard {
    PlayerLayout layout = usLayout();
    game::EngineBuilds builds; // none: both engines as built for this system
    int gameLanguage = kEnglish;

    // The builds that may run, in the order a box's name is taken from them:
    // iortcw before the original game, the system's own builds first.
    QList<EngineBuild> buildsInOrder() const;
    // Whether Talvane can tell anything about the player's keys: the layout is known.
    bool speaks() const { return layout.isKnown(); }
    friend bool operator==(const FolderKeyboard&, const FolderKeyboard&) = default;
};

// The place where a box's name puts the binding in an engine build: the first
// place whose key the engine delivers as the key that name binds; -1 for none.
int placeOfName(EngineBuild build, const QString& name, const FolderKeyboard& keyboard);

// The place whose key types this character without modifiers (letters in
// either case); on a layout without Latin letters, a Latin letter stands for
// the place it has on a US keyboard, where such keyboards print it too. -1 for none.
int placeOfCharacter(const PlayerLayout& layout, char32_t character);

// The key's label as printed: its character in capitals ("Y", "Ü", "^").
QString placeLabel(const PlayerLayout& layout, int place);

// What a key press or a click on a cap writes for a place: the name the first
// of the builds (FolderKeyboard::buildsInOrder) that can bind it gives the key;
// nothing when none can, with the reason in the player's words.
struct PlaceWrite {
    QString name;
    QString whyNothing;
};
PlaceWrite placeWrite(int place, const FolderKeyboard& keyboard);

// Every place's name in every build that may run, worked out once for a
// keyboard, so that what a keystroke asks of them costs little.
class KeyMap {
public:
    explicit KeyMap(FolderKeyboard keyboard = {});

    const FolderKeyboard& keyboard() const { return m_keyboard; }
    const QList<EngineBuild>& builds() const { return m_builds; }
    // Whether the keyboard is other than a US one, or any engine gives any key
    // another name than on a US keyboard with the English game: else Talvane
    // has nothing to say about the layout.
    bool differsFromUs() const { return m_differsFromUs; }
    const PlaceName& nameAt(EngineBuild build, int place) const;
    // As layouts::placeOfName.
    int placeOfName(EngineBuild build, const QString& name) const;

private:
    struct BuildNames {
        std::array<PlaceName, kPlaceCount> names;
        QHash<int, int> placeByKey; // key number -> first place delivering it
    };
    FolderKeyboard m_keyboard;
    QList<EngineBuild> m_builds;
    std::array<BuildNames, 4> m_names; // by the build's bit
    bool m_differsFromUs = false;
};

} // namespace talvane::layouts
