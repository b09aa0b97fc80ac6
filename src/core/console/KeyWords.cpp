/*
 * Turns the text of a bind box into the key number each engine would bind, and tells whether that
 * binding can run. judge lets keyNameProblem refuse the raw text, reduces the rest with
 * consoleWord and hands the word to readWord once per engine. readWord tries a single character,
 * then a hex number, then a name, and passes the number it finds through bound, which sets the
 * outcome. gameKey and sameGameKey build on judge, so two spellings of one key compare equal. The
 * name table is built once from the constant lists below and serves both the look-ups and
 * keyNames.
 */
#include "core/console/KeyWords.h"

#include "core/console/ConsoleText.h"

#include <QCoreApplication>
#include <QHash>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvane::console {

namespace {

// IortcwOnly hides a name from the original: namedKey finds no key for it there, and the list for
// that engine leaves it out.
enum class Known { Both, IortcwOnly };

// The names of the engines' tables (cl_keys.c, keynames[]) with their key
// numbers (keycodes.h, keyNum_t): numbers 128-232 are the same in both engines;
// iortcw appends its own keys after AUX16 and puts F13-F15 and POWER, which
// the original numbers but does not name, in its table.
struct NamedKey {
    // In capitals, since a look-up capitalises the player's word and then compares exactly.
    const char* name;
    int key;
    Known known;
};

// keyNames lists the names in this order, with the numbered runs after them.
constexpr NamedKey kNamedKeys[] = {
    {"TAB", 9, Known::Both},
    {"ENTER", 13, Known::Both},
    {"ESCAPE", 27, Known::Both},
    {"SPACE", 32, Known::Both},
    {"BACKSPACE", 127, Known::Both},
    {"UPARROW", 132, Known::Both},
    {"DOWNARROW", 133, Known::Both},
    {"LEFTARROW", 134, Known::Both},
    {"RIGHTARROW", 135, Known::Both},
    {"ALT", 136, Known::Both},
    {"CTRL", 137, Known::Both},
    {"SHIFT", 138, Known::Both},
    {"CAPSLOCK", 129, Known::Both},
    {"INS", 139, Known::Both},
    {"DEL", 140, Known::Both},
    {"PGDN", 141, Known::Both},
    {"PGUP", 142, Known::Both},
    {"HOME", 143, Known::Both},
    {"END", 144, Known::Both},
    {"MOUSE1", 178, Known::Both},
    {"MOUSE2", 179, Known::Both},
    {"MOUSE3", 180, Known::Both},
    {"MOUSE4", 181, Known::Both},
    {"MOUSE5", 182, Known::Both},
    {"MWHEELUP", 184, Known::Both},
    {"MWHEELDOWN", 183, Known::Both},
    {"KP_HOME", 160, Known::Both},
    {"KP_UPARROW", 161, Known::Both},
    {"KP_PGUP", 162, Known::Both},
    {"KP_LEFTARROW", 163, Known::Both},
    {"KP_5", 164, Known::Both},
    {"KP_RIGHTARROW", 165, Known::Both},
    {"KP_END", 166, Known::Both},
    {"KP_DOWNARROW", 167, Known::Both},
    {"KP_PGDN", 168, Known::Both},
    {"KP_ENTER", 169, Known::Both},
    {"KP_INS", 170, Known::Both},
    {"KP_DEL", 171, Known::Both},
    {"KP_SLASH", 172, Known::Both},
    {"KP_MINUS", 173, Known::Both},
    {"KP_PLUS", 174, Known::Both},
    {"KP_NUMLOCK", 175, Known::Both},
    {"KP_STAR", 176, Known::Both},
    {"KP_EQUALS", 177, Known::Both},
    {"PAUSE", 131, Known::Both},
    {"SEMICOLON", ';', Known::Both},
    {"COMMAND", 128, Known::Both},
    {"WINDOWS", 329, Known::IortcwOnly},
    {"COMPOSE", 330, Known::IortcwOnly},
    {"MODE", 331, Known::IortcwOnly},
    {"HELP", 332, Known::IortcwOnly},
    {"PRINT", 333, Known::IortcwOnly},
    {"SYSREQ", 334, Known::IortcwOnly},
    {"SCROLLOCK", 335, Known::IortcwOnly},
    {"BREAK", 336, Known::IortcwOnly},
    {"MENU", 337, Known::IortcwOnly},
    {"POWER", 130, Known::IortcwOnly},
    {"EURO", 338, Known::IortcwOnly},
    {"UNDO", 339, Known::IortcwOnly},
    {"PAD0_A", 340, Known::IortcwOnly},
    {"PAD0_B", 341, Known::IortcwOnly},
    {"PAD0_X", 342, Known::IortcwOnly},
    {"PAD0_Y", 343, Known::IortcwOnly},
    {"PAD0_BACK", 344, Known::IortcwOnly},
    {"PAD0_GUIDE", 345, Known::IortcwOnly},
    {"PAD0_START", 346, Known::IortcwOnly},
    {"PAD0_LEFTSTICK_CLICK", 347, Known::IortcwOnly},
    {"PAD0_RIGHTSTICK_CLICK", 348, Known::IortcwOnly},
    {"PAD0_LEFTSHOULDER", 349, Known::IortcwOnly},
    {"PAD0_RIGHTSHOULDER", 350, Known::IortcwOnly},
    {"PAD0_DPAD_UP", 351, Known::IortcwOnly},
    {"PAD0_DPAD_DOWN", 352, Known::IortcwOnly},
    {"PAD0_DPAD_LEFT", 353, Known::IortcwOnly},
    {"PAD0_DPAD_RIGHT", 354, Known::IortcwOnly},
    {"PAD0_LEFTSTICK_LEFT", 355, Known::IortcwOnly},
    {"PAD0_LEFTSTICK_RIGHT", 356, Known::IortcwOnly},
    {"PAD0_LEFTSTICK_UP", 357, Known::IortcwOnly},
    {"PAD0_LEFTSTICK_DOWN", 358, Known::IortcwOnly},
    {"PAD0_RIGHTSTICK_LEFT", 359, Known::IortcwOnly},
    {"PAD0_RIGHTSTICK_RIGHT", 360, Known::IortcwOnly},
    {"PAD0_RIGHTSTICK_UP", 361, Known::IortcwOnly},
    {"PAD0_RIGHTSTICK_DOWN", 362, Known::IortcwOnly},
    {"PAD0_LEFTTRIGGER", 363, Known::IortcwOnly},
    {"PAD0_RIGHTTRIGGER", 364, Known::IortcwOnly},
    {"PAD0_MISC1", 365, Known::IortcwOnly},
    {"PAD0_PADDLE1", 366, Known::IortcwOnly},
    {"PAD0_PADDLE2", 367, Known::IortcwOnly},
    {"PAD0_PADDLE3", 368, Known::IortcwOnly},
    {"PAD0_PADDLE4", 369, Known::IortcwOnly},
    {"PAD0_TOUCHPAD", 370, Known::IortcwOnly},
};

// Numbered runs of names: prefix + first ... prefix + last, numbered from firstKey.
struct NamedRun {
    const char* prefix;
    // Both ends belong to the run.
    int first, last;
    // The key of prefix + first, not of a number 0: JOY1 is 185, so JOY32 is 216.
    int firstKey;
    Known known;
};

// The F keys take two runs because only iortcw names F13 to F15; their numbers still follow on,
// F12 being 156 and F13 157.
constexpr NamedRun kNamedRuns[] = {
    {"F", 1, 12, 145, Known::Both},
    {"F", 13, 15, 157, Known::IortcwOnly},
    {"JOY", 1, 32, 185, Known::Both},
    {"AUX", 1, 16, 217, Known::Both},
    {"WORLD_", 0, 95, 233, Known::IortcwOnly},
};

// The limit for iortcw's hex words: 0x173 (371) is the last one taken, 0x174 is no key.
constexpr int kIortcwKeyCount = keyCount(Engine::Iortcw);
constexpr int kIortcwConsoleKey = 371; // no name: the console key, which opens the console
// The number KP_STAR has in kNamedKeys; neverRuns depends on the two being equal.
constexpr int kKeypadStar = 176;
// No name in either table is longer; a longer word is no name.
constexpr int kLongestName = 24;

struct NameEntry {
    int key;
    Known known;
};

// Every name once, in capitals, with its key; built on first use.
class NameTable {
public:
    // Works in two passes: all names go into the vector before the first view of one is taken. A
    // vector that grows moves its strings, and views taken earlier would then point at freed
    // memory.
    NameTable() {
        for (const NamedKey& named : kNamedKeys)
            m_names.push_back({named.name, named.key, named.known});
        // A name's key is its distance from the run's first number added to firstKey: JOY3 gets
        // 185 + 3 - 1 = 187, and WORLD_0, whose run starts at 0, gets 233.
        for (const NamedRun& run : kNamedRuns)
            for (int n = run.first; n <= run.last; ++n)
                m_names.push_back({run.prefix + std::to_string(n), run.firstKey + n - run.first, run.known});
        // The views point into m_names, which no longer changes.
        for (const Name& name : m_names)
            m_byName.emplace(std::string_view(name.text), NameEntry{name.key, name.known});
    }

    // Expects the word in capitals. The pointer leads into the map and holds as long as the table
    // does; nullptr means no engine has the name.
    const NameEntry* find(std::string_view capitals) const {
        const auto found = m_byName.find(capitals);
        return found == m_byName.end() ? nullptr : &found->second;
    }

    // iortcw knows every name in the table, the original only those marked Both.
    QList<KeyName> names(Engine engine) const {
        QList<KeyName> list;
        for (const Name& name : m_names)
            if (engine == Engine::Iortcw || name.known == Known::Both)
                list.append({QString::fromStdString(name.text), name.key});
        return list;
    }

private:
    struct Name {
        std::string text;
        int key;
        Known known;
    };
    // Owns the characters that m_byName's keys point to, so nothing may be added, removed or
    // changed here once the constructor is done.
    std::vector<Name> m_names;
    std::unordered_map<std::string_view, NameEntry> m_byName;
};

// Hands out a reference because the map of a copied table would still view the first table's
// strings.
const NameTable& nameTable() {
    // A local static is built at the first call, and the language makes other threads wait until
    // it is complete.
    static const NameTable table;
    return table;
}

// A name of the table, letter case ignored (the console compares with Q_stricmp).
std::optional<int> namedKey(const QString& word, Engine engine) {
    // Must come before the loop: it also keeps the writes below inside the buffer.
    if (word.size() > kLongestName)
        return std::nullopt;
    // No room for a closing zero is needed, since the view below is given its length.
    char capitals[kLongestName];
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word.at(i).unicode();
        // The table's names are plain ASCII, so one such character settles that the word is no
        // name.
        if (c >= 0x80)
            return std::nullopt;
        // Only a to z move, so digits and the underscore stay: "kp_5" becomes "KP_5".
        capitals[i] = c >= u'a' && c <= u'z' ? char(c - 0x20) : char(c);
    }
    const NameEntry* entry = nameTable().find(std::string_view(capitals, size_t(word.size())));
    // For the original, a name only iortcw has counts the same as an unknown one.
    if (!entry || (entry->known == Known::IortcwOnly && engine == Engine::Original))
        return std::nullopt;
    return entry->key;
}

// The x must be lower case: "0X41" is not taken as hex in either engine and goes on to the names,
// where it finds nothing.
bool startsWithHexMark(const QString& word) {
    return word.size() >= 2 && word.at(0) == QLatin1Char('0') && word.at(1) == QLatin1Char('x');
}

// The original reads exactly four characters: 0, x and two digits of 0-9 or
// lower-case a-f; any other character counts as the digit 0.
std::optional<Reading> originalHexKey(const QString& word) {
    // "0x9" and "0x009" are therefore no hex words for the original, though iortcw reads both as
    // 9.
    if (word.size() != 4 || !startsWithHexMark(word))
        return std::nullopt;
    Reading reading;
    // The digits are added onto this, so it must replace the -1 that a new Reading holds.
    reading.key = 0;
    for (int i = 2; i < 4; ++i) {
        const char16_t c = word.at(i).unicode();
        int digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else
            reading.hexMisread = true;
        // A misread digit still takes its place as 0: "0x6A" gives 6 * 16 + 0 = 96, the ` key,
        // where "0x6a" gives 106, the letter j.
        reading.key = reading.key * 16 + digit;
    }
    // The outcome is still NoSuchKey here; bound sets it.
    return reading;
}

// iortcw reads 0x and any number of hex digits of either case, and takes the
// value when it is a key number. (Past eight digits the engine's int would
// overflow; such a word is taken as too large here.)
std::optional<int> iortcwHexKey(const QString& word) {
    if (!startsWithHexMark(word))
        return std::nullopt;
    // Stays 0 for a bare "0x", which therefore reads as key 0 and not as an unknown word.
    int value = 0;
    for (qsizetype i = 2; i < word.size(); ++i) {
        const char16_t c = word.at(i).unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
        // Tested after each digit, so value is at most 371 before the next multiplication and
        // cannot overflow. Leading zeros do no harm: "0x00041" is 65.
        if (value >= kIortcwKeyCount)
            return std::nullopt;
    }
    return value;
}

// Why a bound key never runs in an engine, or nothing when it runs.
std::optional<NeverRuns> neverRuns(int key, Engine engine) {
    // Comes before the control characters, since 27 is below 32 too and would otherwise be given
    // that reason.
    if (key == 27)
        return NeverRuns::Escape;
    if (key == '`' || key == '~' || (engine == Engine::Iortcw && key == kIortcwConsoleKey))
        return NeverRuns::ConsoleKey;
    // In iortcw only a hex word gets here, such as "0x41" for 65, because readWord has already
    // lower-cased a single letter. In the original a plain "A" does as well.
    if (key >= 'A' && key <= 'Z')
        return NeverRuns::UpperCaseLetter;
    // 9 and 13 are TAB and ENTER, which keys do send.
    if (key >= 0 && key < 32 && key != 9 && key != 13)
        return NeverRuns::ControlCharacter;
    // The two engines treat the keypad star in opposite ways: in the original KP_STAR (176) never
    // runs and "*" (42) does, in iortcw it is the other way round.
    if (engine == Engine::Original && key == kKeypadStar)
        return NeverRuns::KeypadStar;
    if (engine == Engine::Iortcw && key == '*')
        return NeverRuns::Star;
    return std::nullopt;
}

// Each key number readWord finds passes through here; without it the outcome would stay NoSuchKey.
// The reading comes in by value and goes out with its hexMisread kept.
Reading bound(Reading reading, Engine engine) {
    if (const std::optional<NeverRuns> why = neverRuns(reading.key, engine)) {
        reading.outcome = Reading::Outcome::NeverRuns;
        reading.why = *why;
    } else {
        reading.outcome = Reading::Outcome::Binds;
    }
    return reading;
}

// Holds only the number, with the outcome still to be set by bound.
Reading keyReading(int key) {
    Reading reading;
    reading.key = key;
    return reading;
}

} // namespace

QString engineName(Engine engine) {
    return engine == Engine::Original ? QStringLiteral("the original game (1.4)") : QStringLiteral("iortcw");
}

Reading readWord(const QString& word, Engine engine) {
    // A pair of quotes with nothing between them ends here: the default Reading says NoSuchKey,
    // with key -1.
    if (word.isEmpty())
        return {};
    // A single character is its own key number, so "5" is 53. It must be handled first, as the
    // name table holds no single characters.
    if (word.size() == 1) {
        const char16_t c = word.at(0).unicode();
        if (c >= 0x80)
            return {}; // no key: the console reads such a byte as a blank
        // The original keeps the character's case; iortcw lower-cases it.
        const bool lower = engine == Engine::Iortcw && c >= u'A' && c <= u'Z';
        return bound(keyReading(lower ? c + 0x20 : c), engine);
    }
    // A word that fails as hex is still tried as a name below; no name starts with 0, so it ends
    // as no key.
    if (engine == Engine::Original) {
        if (const std::optional<Reading> hex = originalHexKey(word))
            return bound(*hex, engine);
    } else if (const std::optional<int> hex = iortcwHexKey(word)) {
        return bound(keyReading(*hex), engine);
    }
    if (const std::optional<int> key = namedKey(word, engine))
        return bound(keyReading(*key), engine);
    return {};
}

// A key that one engine runs and the other binds in vain does not count. F13 gives true, since the
// original lacks it; KP_STAR gives false, since the original knows it but never runs it.
bool Verdict::worksInOneEngineOnly() const {
    const Reading& original = in(Engine::Original);
    const Reading& iortcw = in(Engine::Iortcw);
    return (original.binds() && iortcw.outcome == Reading::Outcome::NoSuchKey) ||
           (iortcw.binds() && original.outcome == Reading::Outcome::NoSuchKey);
}

Verdict judge(const QString& boxText) {
    Verdict verdict;
    // Only a box with no characters at all is Empty; one that holds blanks passes on and becomes
    // Read.
    if (boxText.isEmpty())
        return verdict;
    // Has to come before consoleWord, which takes only texts without a problem.
    if (std::optional<KeyNameProblem> problem = keyNameProblem(boxText)) {
        verdict.kind = Verdict::Kind::Refused;
        verdict.refusal = std::move(*problem);
        return verdict;
    }
    verdict.kind = Verdict::Kind::Read;
    verdict.word = consoleWord(boxText);
    // "Bind    "vsay …"": the console takes the command for the key name.
    verdict.blanks = withoutBlanks(boxText).isEmpty();
    // For a box of blanks both readings keep their default, NoSuchKey, so such a box never matches
    // another.
    if (!verdict.blanks)
        for (const Engine engine : kEngines)
            verdict.readings[int(engine)] = readWord(verdict.word, engine);
    return verdict;
}

std::optional<int> gameKey(const QString& boxText, Engine engine) {
    const Verdict verdict = judge(boxText);
    // Empty and refused boxes have no key to compare by. A binding that never runs does have one,
    // since bindsAKey is true for it.
    if (verdict.kind != Verdict::Kind::Read || !verdict.in(engine).bindsAKey())
        return std::nullopt;
    return verdict.in(engine).key;
}

bool sameGameKey(const QString& first, const QString& second, Engine engine) {
    const std::optional<int> key = gameKey(first, engine);
    // Two boxes that bind nothing are not the same key, hence the test of key before the
    // comparison. "a" and "A" match in iortcw, where both are 97, but not in the original, where
    // "A" is 65.
    return key && key == gameKey(second, engine);
}

QList<KeyName> keyNames(Engine engine) {
    return nameTable().names(engine);
}

} // namespace talvane::console
