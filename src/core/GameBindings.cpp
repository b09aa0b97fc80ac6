/*
 * Sets the texts in the boxes against the bindings in the config the game wrote last. bindingsFor
 * finds and reads that config, and its result feeds the two reports: hints for boxes whose key has
 * another use in the game, and a list of voice chats left on keys without a box. Both reports
 * compare key numbers from keysOf, separately for each engine, so different spellings of one key
 * still meet.
 */
#include "GameBindings.h"

#include "Catalogue.h"
#include "GameKeys.h"
#include "platform/Files.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <array>

namespace talvane::gamebindings {

using gameconfig::Binding;
using gamekeys::Engine;

namespace {

// The key a text binds in each engine (one that never runs included), or nothing.
std::array<std::optional<int>, 2> keysOf(const QString& text) {
    // The result is indexed by int(engine), so the engine values must stay 0 and 1. A text that is
    // not judged as Read gives two empty slots.
    const gamekeys::Verdict verdict = gamekeys::judge(text);
    std::array<std::optional<int>, 2> keys;
    if (verdict.kind != gamekeys::Verdict::Kind::Read)
        return keys;
    for (const Engine engine : gamekeys::kEngines)
        if (verdict.in(engine).bindsAKey())
            keys[int(engine)] = verdict.in(engine).key;
    return keys;
}

// The voice chat a binding sends: the word after vsay or vsay_team.
QString voiceChatName(const QString& command) {
    // For vsay_team "Hi" ; wait 5 the part before the semicolon is kept, its second word is "Hi",
    // and the quotes are dropped, giving Hi. A command without a second word is returned whole.
    const QString first = command.section(QLatin1Char(';'), 0, 0).simplified();
    QString name = first.section(QLatin1Char(' '), 1, 1);
    name.remove(QLatin1Char('"'));
    return name.isEmpty() ? first : name;
}

// The whole command has to match, apart from case and extra blanks, so a catalogue command with
// something appended does not count.
bool isCatalogueCommand(const QString& command) {
    const QString sent = command.simplified();
    for (const CatalogueRow& row : kCatalogue)
        if (sent.compare(QLatin1String(row.command), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

gameconfig::Bindings bindingsFor(const std::optional<QString>& gameFolder,
                                 const installations::SearchRoots& roots) {
    if (!gameFolder || gameFolder->isEmpty())
        return {};
    // Brought to one clean form with forward slashes first, because both the engine search and the
    // folder list start from it.
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(platform::nativePath(*gameFolder)));
    return bindingsFor(installations::readFolders(folder, installations::enginesIn(folder, roots), roots));
}

gameconfig::Bindings bindingsFor(const QList<installations::EngineFolders>& engines) {
    const QString config = gameconfig::lastWrittenConfig(engines);
    return config.isEmpty() ? gameconfig::Bindings() : gameconfig::readBindings(config);
}

QList<QStringList> gameBindingHints(const QStringList& keys, const gameconfig::Bindings& bindings) {
    // Sized before the early return, so callers can index the result by box even when there are no
    // bindings.
    QList<QStringList> hints(keys.size());
    if (bindings.isEmpty())
        return hints;
    // Per engine, the key each binding that is not a voice chat is on; the first binding of a key counts.
    std::array<QHash<int, const Binding*>, 2> others;
    for (const Binding& binding : bindings.all()) {
        // Voice chats are left to keptVoiceChats; here they would warn about the kind of binding
        // Save itself makes.
        if (gameconfig::isVoiceChat(binding.command))
            continue;
        const auto bound = keysOf(binding.key);
        for (const Engine engine : gamekeys::kEngines)
            if (const std::optional<int> key = bound[int(engine)])
                others[int(engine)].insert(*key, &binding);
    }
    for (qsizetype box = 0; box < keys.size(); ++box) {
        if (keys[box].trimmed().isEmpty())
            continue;
        const auto boxKeys = keysOf(keys[box]);
        // One binding often answers for both engines; the check by pointer keeps its hint from
        // appearing twice, while two different bindings give two hints.
        QList<const Binding*> found;
        for (const Engine engine : gamekeys::kEngines)
            if (const std::optional<int> key = boxKeys[int(engine)])
                if (const Binding* binding = others[int(engine)].value(*key);
                    binding && !found.contains(binding))
                    found << binding;
        for (const Binding* binding : found)
            hints[box] << QStringLiteral("In the game, %1 is bound to %2; Save's script takes it over.")
                              .arg(keyhints::shownKeyName(binding->key),
                                   keyhints::shownKeyName(binding->command));
    }
    return hints;
}

keyhints::MessageSection keptVoiceChats(const QStringList& keys, const gameconfig::Bindings& bindings) {
    keyhints::MessageSection section{
        QStringLiteral("Voice chats the game kept on keys no box holds (type the command in the game's "
                       "console to clear one):"),
        {}};
    if (bindings.isEmpty())
        return section;
    // Filled from the whole set of boxes before any binding is looked at, since a voice chat
    // counts as kept only if no box holds its key.
    std::array<QSet<int>, 2> held;
    QStringList words; // for key names neither engine knows
    for (const QString& text : keys) {
        const auto boxKeys = keysOf(text);
        for (const Engine engine : gamekeys::kEngines)
            if (const std::optional<int> key = boxKeys[int(engine)])
                held[int(engine)].insert(*key);
        words << text.trimmed().toLower();
    }
    for (const Binding& binding : bindings.all()) {
        if (!gameconfig::isVoiceChat(binding.command))
            continue;
        const auto bound = keysOf(binding.key);
        bool known = false;
        bool isHeld = false;
        for (const Engine engine : gamekeys::kEngines)
            if (const std::optional<int> key = bound[int(engine)]) {
                known = true;
                // Being held in one engine is enough to leave the binding out of the list.
                isHeld = isHeld || held[int(engine)].contains(*key);
            }
        // Names are compared only when neither engine knows the key: a box with " Foo " and a
        // binding on "FOO" both become "foo" and match.
        if (!known)
            isHeld = words.contains(binding.key.toLower());
        if (isHeld)
            continue;
        // The key's place %1 occurs twice and arg() fills both, so the line ends with the command
        // to type. The third place stays empty unless the catalogue holds the command.
        section.lines << QStringLiteral("%1 still sends %2 in the game%3: unbind %1")
                             .arg(keyhints::shownKeyName(binding.key),
                                  keyhints::shownKeyName(voiceChatName(binding.command)),
                                  isCatalogueCommand(binding.command)
                                      ? QStringLiteral(" from an earlier Save")
                                      : QString());
    }
    return section;
}

} // namespace talvane::gamebindings
