#include "core/layouts/EngineNames.h"

#include <QCoreApplication>
#include <QHash>
#include <QOperatingSystemVersion>

namespace talvane::layouts {

namespace {

using console::Engine;

// The places of the top row's digits, which iortcw always names by their digit.
bool isDigitPlace(int place) {
    const char16_t us = kKeyPlaces[place].us;
    return us >= u'0' && us <= u'9';
}

bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

char32_t lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
}

// How both engines write key numbers below 256 (Key_KeynumToString): printable
// ASCII as the character, except the double quote and the semicolon, which
// would end the word or the command; then the name in the engine's table; else hex.
QString keyNumberName(int number) {
    static const QHash<int, QString> named = [] {
        QHash<int, QString> byNumber;
        for (const console::KeyName& key : console::keyNames(Engine::Original))
            if (!byNumber.contains(key.key))
                byNumber.insert(key.key, key.name);
        return byNumber;
    }();
    if (number > 32 && number < 127 && number != '"' && number != ';')
        return QString(QChar(number));
    if (const auto found = named.constFind(number); found != named.cend())
        return *found;
    return QStringLiteral("0x%1").arg(number, 2, 16, QLatin1Char('0'));
}

PlaceName named(const QString& name) {
    return {PlaceName::Kind::Name, name};
}
PlaceName nothing() {
    return {PlaceName::Kind::Nothing, {}};
}

// The original game's Windows key tables differ from the US one only on these
// places; the key left of 1 opens the console in all of them. Only the
// English, French and German tables are known here.
struct TableEntry {
    const char* place;
    char character;
};

constexpr TableEntry kGermanTable[] = {
    {"AE11", '?'}, {"AE12", '\''}, {"AD06", 'z'}, {"AD11", '='}, {"AD12", '+'}, {"AC10", '['},
    {"AC11", ']'}, {"BKSL", '#'},  {"AB01", 'y'}, {"AB10", '-'}, {"LSGT", '<'},
};

constexpr TableEntry kFrenchTable[] = {
    {"AE11", ')'}, {"AD01", 'a'}, {"AD02", 'z'}, {"AD11", '^'}, {"AD12", '$'},
    {"AC01", 'q'}, {"AC10", 'm'}, {"AC11", '%'}, {"BKSL", '*'}, {"AB01", 'w'},
    {"AB07", ','}, {"AB08", ';'}, {"AB09", ':'}, {"AB10", '!'}, {"LSGT", '<'},
};

PlaceName originalOnWindows(int place, int gameLanguage) {
    const auto fromTable = [place](const auto& table) -> std::optional<PlaceName> {
        for (const TableEntry& entry : table)
            if (placeOfXkbName(entry.place) == place)
                return named(keyNumberName(entry.character));
        return std::nullopt;
    };
    if (gameLanguage == kGerman)
        if (const std::optional<PlaceName> name = fromTable(kGermanTable))
            return *name;
    if (gameLanguage == kFrench)
        if (const std::optional<PlaceName> name = fromTable(kFrenchTable))
            return *name;
    if (gameLanguage == 3 || gameLanguage == 4) // Italian, Spanish
        return {};
    // The US table has no key for the ISO key beside left Shift: it arrives as key 0.
    return named(keyNumberName(kKeyPlaces[place].us));
}

// The Linux build takes the character X11 gives in the C locale (Latin-1),
// dead keys as their spacing characters, with a few rewrites of its own.
PlaceName originalOnLinux(const LayoutKey& key) {
    char32_t c = key.character;
    if (c == 0 || c > 0xFF)
        return nothing();
    static constexpr char16_t kShifted[] = u"!@#$%^&*()";
    static constexpr char16_t kDigits[] = u"1234567890";
    if (!key.dead)
        for (int i = 0; i < 10; ++i)
            if (c == kShifted[i])
                c = kDigits[i];
    if (c == 0xB2) // superscript two, taken for the console key
        c = U'~';
    return named(keyNumberName(int(lower(c))));
}

// iortcw (SDL): the top row by its digits; an ASCII character as itself; any
// other character as WORLD_<SDL's number for the place>, which exists for
// places numbered up to 95.
PlaceName iortcwName(int place, char32_t c) {
    if (isDigitPlace(place))
        return named(QString(QChar(kKeyPlaces[place].us)));
    if (c == 0)
        return nothing();
    if (c >= 32 && c < 127)
        return named(keyNumberName(int(lower(c))));
    if (kKeyPlaces[place].sdlScancode <= 95)
        return named(QStringLiteral("WORLD_%1").arg(kKeyPlaces[place].sdlScancode));
    return nothing();
}

// On X11, SDL knows no character for a dead key.
PlaceName iortcwOnLinux(int place, const LayoutKey& key) {
    return iortcwName(place, key.dead ? 0 : key.character);
}

// On Windows, SDL asks the layout for the character of the key's virtual key:
// dead keys give their spacing character, and a letter key gives its Latin
// letter whatever the layout types (non-Latin layouts keep the US letters).
PlaceName iortcwOnWindows(int place, const LayoutKey& key) {
    char32_t c = key.character;
    const char16_t us = kKeyPlaces[place].us;
    if (c > 0x24F && QChar::isLetter(c) && isAsciiLetter(us))
        c = us;
    return iortcwName(place, c);
}

bool onWindows() {
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

QList<EngineBuild> systemOrder() {
    if (onWindows())
        return {EngineBuild::IortcwWindows, EngineBuild::IortcwLinux, EngineBuild::OriginalWindows,
                EngineBuild::OriginalLinux};
    return {EngineBuild::IortcwLinux, EngineBuild::IortcwWindows, EngineBuild::OriginalLinux,
            EngineBuild::OriginalWindows};
}

} // namespace

Engine engineOf(EngineBuild build) {
    return build == EngineBuild::OriginalWindows || build == EngineBuild::OriginalLinux ? Engine::Original
                                                                                        : Engine::Iortcw;
}

PlaceName nameAt(EngineBuild build, int place, const PlayerLayout& layout, int gameLanguage) {
    if (place < 0 || place >= kPlaceCount)
        return nothing();
    const LayoutKey& key = layout.keys[place];
    switch (build) {
    case EngineBuild::OriginalWindows:
        return originalOnWindows(place, gameLanguage);
    case EngineBuild::OriginalLinux:
        return originalOnLinux(key);
    case EngineBuild::IortcwWindows:
        return iortcwOnWindows(place, key);
    case EngineBuild::IortcwLinux:
        return iortcwOnLinux(place, key);
    }
    return {};
}

QList<EngineBuild> FolderKeyboard::buildsInOrder() const {
    // Without a game folder: both engines, as built for this system.
    const game::EngineBuilds running =
        builds        ? builds
        : onWindows() ? game::EngineBuilds(EngineBuild::IortcwWindows | EngineBuild::OriginalWindows)
                      : game::EngineBuilds(EngineBuild::IortcwLinux | EngineBuild::OriginalLinux);
    QList<EngineBuild> order = systemOrder();
    order.removeIf([running](EngineBuild build) { return !running.testFlag(build); });
    return order;
}

int placeOfName(EngineBuild build, const QString& name, const FolderKeyboard& keyboard) {
    FolderKeyboard withBuild = keyboard;
    withBuild.builds = build;
    return KeyMap(withBuild).placeOfName(build, name);
}

int placeOfCharacter(const PlayerLayout& layout, char32_t character) {
    if (character == 0)
        return -1;
    bool latin = false;
    for (int place = 0; place < kPlaceCount; ++place) {
        const LayoutKey& key = layout.keys[place];
        if (!key.dead && key.character && QChar::toLower(key.character) == QChar::toLower(character))
            return place;
        latin = latin || isAsciiLetter(key.character);
    }
    // Keyboards print the digits on the top row even where it types other characters.
    const bool digit = character >= U'0' && character <= U'9';
    if (!digit && (latin || !isAsciiLetter(character)))
        return -1;
    for (int place = 0; place < kPlaceCount; ++place)
        if (kKeyPlaces[place].us == lower(character))
            return place;
    return -1;
}

QString placeLabel(const PlayerLayout& layout, int place) {
    if (place < 0 || place >= kPlaceCount || layout.keys[place].character == 0)
        return {};
    // A letter is printed as a capital where Shift types the capital (ü, ö, ä,
    // й); where Shift types something else (the French é and ù), as it is.
    // Letter by letter, so that ß stays one letter.
    const LayoutKey& key = layout.keys[place];
    const char32_t capital = QChar::toUpper(key.character);
    const char32_t c = key.shifted == capital ? capital : key.character;
    return QString::fromUcs4(&c, 1);
}

namespace {

// Why a key at a place binds nothing that runs.
QString neverRunsMessage(console::NeverRuns why) {
    switch (why) {
    case console::NeverRuns::Escape:
        return QCoreApplication::translate("Layouts",
                                           "This key opens the game's menu: a binding on it never runs.");
    case console::NeverRuns::ConsoleKey:
        return QCoreApplication::translate("Layouts",
                                           "This key opens the game's console: a binding on it never runs.");
    default:
        return QCoreApplication::translate("Layouts", "A binding on this key never runs.");
    }
}

} // namespace

PlaceWrite placeWrite(int place, const FolderKeyboard& keyboard) {
    const QList<EngineBuild> builds = keyboard.buildsInOrder();
    for (const EngineBuild build : builds) {
        const PlaceName name = nameAt(build, place, keyboard.layout, keyboard.gameLanguage);
        if (name.isName() && console::readWord(name.name, engineOf(build)).binds())
            return {name.name, {}};
    }
    for (const EngineBuild build : builds) {
        const PlaceName name = nameAt(build, place, keyboard.layout, keyboard.gameLanguage);
        if (!name.isName())
            continue;
        const console::Reading reading = console::readWord(name.name, engineOf(build));
        if (reading.outcome == console::Reading::Outcome::NeverRuns)
            return {{}, neverRunsMessage(reading.why)};
    }
    //: %1 is a keyboard layout's name.
    const QString noKey =
        QCoreApplication::translate("Layouts", "With your %1 keyboard, this key reaches the "
                                               "game as no key at all, so nothing can be bound "
                                               "to it.")
            .arg(shownName(keyboard.layout));
    return {{}, noKey};
}

namespace {

int bitOf(EngineBuild build) {
    switch (build) {
    case EngineBuild::OriginalWindows:
        return 0;
    case EngineBuild::OriginalLinux:
        return 1;
    case EngineBuild::IortcwWindows:
        return 2;
    case EngineBuild::IortcwLinux:
        return 3;
    }
    return 0;
}

} // namespace

KeyMap::KeyMap(FolderKeyboard keyboard) : m_keyboard(std::move(keyboard)), m_builds(m_keyboard.buildsInOrder()) {
    const PlayerLayout us = usLayout();
    // Labels other than a US keyboard's differ from the names of the engines that go by the place.
    m_differsFromUs = !typesAsUs(m_keyboard.layout);
    for (const EngineBuild build : m_builds) {
        BuildNames& names = m_names[bitOf(build)];
        for (int place = 0; place < kPlaceCount; ++place) {
            names.names[place] = layouts::nameAt(build, place, m_keyboard.layout, m_keyboard.gameLanguage);
            if (place < kPlaceCount - 1 && names.names[place] != layouts::nameAt(build, place, us, kEnglish))
                m_differsFromUs = true;
        }
    }
    // From the last place to the first, so that a key number finds the first place delivering it.
    for (const EngineBuild build : m_builds) {
        BuildNames& names = m_names[bitOf(build)];
        const Engine engine = engineOf(build);
        for (int place = kPlaceCount - 1; place >= 0; --place)
            if (names.names[place].isName())
                if (const std::optional<int> key = console::gameKey(names.names[place].name, engine))
                    names.placeByKey.insert(*key, place);
    }
}

const PlaceName& KeyMap::nameAt(EngineBuild build, int place) const {
    static const PlaceName none{PlaceName::Kind::Nothing, {}};
    if (place < 0 || place >= kPlaceCount || !m_builds.contains(build))
        return none;
    return m_names[bitOf(build)].names[place];
}

int KeyMap::placeOfName(EngineBuild build, const QString& name) const {
    if (!m_builds.contains(build))
        return -1;
    const std::optional<int> key = console::gameKey(name, engineOf(build));
    return key ? m_names[bitOf(build)].placeByKey.value(*key, -1) : -1;
}

} // namespace talvane::layouts
