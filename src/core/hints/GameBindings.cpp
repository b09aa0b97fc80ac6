#include "core/hints/GameBindings.h"

#include "core/hints/BoxHints.h"

#include "core/commands/Catalogue.h"
#include "core/console/KeyWords.h"
#include "platform/Files.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <array>

namespace talvane::hints {

using console::Engine;
using game::Binding;

namespace {

// The key a text binds in each engine (one that never runs included), or nothing.
std::array<std::optional<int>, 2> keysOf(const QString& text) {
    const console::Verdict verdict = console::judge(text);
    std::array<std::optional<int>, 2> keys;
    if (verdict.kind != console::Verdict::Kind::Read)
        return keys;
    for (const Engine engine : console::kEngines)
        if (verdict.in(engine).bindsAKey())
            keys[int(engine)] = verdict.in(engine).key;
    return keys;
}

// The voice chat a binding sends: the word after vsay or vsay_team.
QString voiceChatName(const QString& command) {
    const QString first = command.section(QLatin1Char(';'), 0, 0).simplified();
    QString name = first.section(QLatin1Char(' '), 1, 1);
    name.remove(QLatin1Char('"'));
    return name.isEmpty() ? first : name;
}

} // namespace

game::Bindings bindingsFor(const std::optional<QString>& gameFolder, const game::SearchRoots& roots) {
    if (!gameFolder || gameFolder->isEmpty())
        return {};
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(platform::nativePath(*gameFolder)));
    return bindingsFor(game::foldersSearched(folder, game::buildsIn(folder, roots), roots));
}

game::Bindings bindingsFor(const QList<game::EngineFolders>& engines) {
    const QString config = game::lastWrittenConfig(engines);
    return config.isEmpty() ? game::Bindings() : game::readBindings(config);
}

QList<QStringList> gameBindingHints(const QStringList& keys, const game::Bindings& bindings) {
    QList<QStringList> hints(keys.size());
    if (bindings.isEmpty())
        return hints;
    // Per engine, the key each binding that is not a voice chat is on; the first binding of a key counts.
    std::array<QHash<int, const Binding*>, 2> others;
    for (const Binding& binding : bindings.all()) {
        if (game::isVoiceChat(binding.command))
            continue;
        const auto bound = keysOf(binding.key);
        for (const Engine engine : console::kEngines)
            if (const std::optional<int> key = bound[int(engine)])
                others[int(engine)].insert(*key, &binding);
    }
    for (qsizetype box = 0; box < keys.size(); ++box) {
        if (keys[box].trimmed().isEmpty())
            continue;
        const auto boxKeys = keysOf(keys[box]);
        QList<const Binding*> found;
        for (const Engine engine : console::kEngines)
            if (const std::optional<int> key = boxKeys[int(engine)])
                if (const Binding* binding = others[int(engine)].value(*key);
                    binding && !found.contains(binding))
                    found << binding;
        for (const Binding* binding : found)
            hints[box] << QStringLiteral("In the game, %1 is bound to %2; Save's script takes it over.")
                              .arg(shownKeyName(binding->key), shownKeyName(binding->command));
    }
    return hints;
}

QStringList keptVoiceChats(const QStringList& keys, const game::Bindings& bindings) {
    QStringList lines;
    if (bindings.isEmpty())
        return lines;
    std::array<QSet<int>, 2> held;
    QStringList words; // for key names neither engine knows
    for (const QString& text : keys) {
        const auto boxKeys = keysOf(text);
        for (const Engine engine : console::kEngines)
            if (const std::optional<int> key = boxKeys[int(engine)])
                held[int(engine)].insert(*key);
        words << text.trimmed().toLower();
    }
    for (const Binding& binding : bindings.all()) {
        if (!game::isVoiceChat(binding.command))
            continue;
        const auto bound = keysOf(binding.key);
        bool known = false;
        bool isHeld = false;
        for (const Engine engine : console::kEngines)
            if (const std::optional<int> key = bound[int(engine)]) {
                known = true;
                isHeld = isHeld || held[int(engine)].contains(*key);
            }
        if (!known)
            isHeld = words.contains(binding.key.toLower());
        if (isHeld)
            continue;
        lines << QStringLiteral("%1 still sends %2 in the game: unbind %1")
                     .arg(shownKeyName(binding.key), shownKeyName(voiceChatName(binding.command)));
    }
    return lines;
}

} // namespace talvane::hints
