#include "core/hints/KeysFromGame.h"

#include "core/commands/Catalogue.h"
#include "core/console/KeyWords.h"
#include "core/keyboard/CapTable.h"

#include <algorithm>

namespace talvane::hints {

namespace {

// The box whose command a binding sends, or -1.
int boxSentBy(const QString& command) {
    // Quotes, a chain or a comment make it more than the one voice chat.
    if (command.contains(QLatin1Char(';')) || command.contains(QLatin1Char('"')) ||
        command.contains(QLatin1String("//")))
        return -1;
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 2)
        return -1;
    const QString sent = words.join(QLatin1Char(' '));
    for (int box = 0; box < commands::kBoxCount; ++box)
        if (sent.compare(QLatin1String(commands::kCatalogue[box].command), Qt::CaseInsensitive) == 0)
            return box;
    return -1;
}

// A name Save writes as it stands and some engine reads as a key: a
// hand-edited config may give any text in a key's place ("F9;quit", "a b").
bool bindsAKey(const QString& name) {
    const console::Verdict verdict = console::judge(name);
    return verdict.kind == console::Verdict::Kind::Read && !verdict.blanks &&
           std::any_of(console::kEngines.begin(), console::kEngines.end(),
                       [&](console::Engine e) { return verdict.in(e).bindsAKey(); });
}

} // namespace

QStringList keysFromGame(const game::Bindings& bindings) {
    QStringList keys(commands::kBoxCount);
    for (const game::Binding& binding : bindings.all()) {
        QString command = binding.command;
        command.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const int box = boxSentBy(command);
        if (box < 0 || !keys[box].isEmpty())
            continue;
        const QString name = keyboard::markSpelling(binding.key);
        if (bindsAKey(name))
            keys[box] = name;
    }
    return keys;
}

} // namespace talvane::hints
