#include "core/hints/LayoutHints.h"

#include "core/console/KeyWords.h"

namespace talvane::hints {

namespace {

using layouts::EngineBuild;
using layouts::engineOf;
using layouts::PlaceName;

QString keyCalled(const layouts::PlayerLayout& layout, int place) {
    const QString label = layouts::placeLabel(layout, place);
    return label.isEmpty() ? QStringLiteral("another key") : QStringLiteral("the key labelled %1").arg(label);
}

// The name that binds the meant place in every build that may run, or an empty text.
QString commonName(const layouts::KeyMap& keys, int meant) {
    for (const EngineBuild build : keys.builds()) {
        const PlaceName& name = keys.nameAt(build, meant);
        if (!name.isName() || !console::readWord(name.name, engineOf(build)).binds())
            continue;
        for (const EngineBuild other : keys.builds())
            if (keys.nameAt(other, meant).kind != PlaceName::Kind::Unknown &&
                keys.placeOfName(other, name.name) != meant)
                return {};
        return name.name;
    }
    return {};
}

// A character the console cannot read: what each engine calls its key.
LayoutHint unreadableCharacter(char32_t character, const layouts::KeyMap& keys) {
    const layouts::PlayerLayout& layout = keys.keyboard().layout;
    const int place = layouts::placeOfCharacter(layout, character);
    if (place < 0)
        return {};
    LayoutHint hint;
    const QString label = layouts::placeLabel(layout, place);
    for (const EngineBuild build : keys.builds()) {
        const PlaceName& name = keys.nameAt(build, place);
        QString line;
        if (name.isName())
            line = QStringLiteral("With your %1 keyboard, %2 calls your %3 key %4.")
                       .arg(layout.name, console::engineName(engineOf(build)), label, name.name);
        else if (name.kind == PlaceName::Kind::Nothing)
            line = QStringLiteral("With your %1 keyboard, your %2 key reaches %3 as no key at all.")
                       .arg(layout.name, label, console::engineName(engineOf(build)));
        if (!line.isEmpty() && !hint.lines.contains(line))
            hint.lines << line;
    }
    hint.suggestion = layouts::placeWrite(place, keys.keyboard()).name;
    return hint;
}

} // namespace

LayoutHint layoutHint(const QString& boxText, const layouts::KeyMap& keys, bool namedByKey) {
    if (!keys.keyboard().speaks() || !keys.differsFromUs())
        return {};
    const QString text = boxText.trimmed();
    const QList<uint> characters = text.toUcs4();
    if (text.isEmpty())
        return {};
    const layouts::PlayerLayout& layout = keys.keyboard().layout;
    if (characters.size() == 1 && characters[0] >= 0x80 && !namedByKey)
        return unreadableCharacter(characters[0], keys);

    // The key the player meant: the key labelled with a single character, else
    // the key the name binds in the first engine that has it.
    const bool single = characters.size() == 1 && !namedByKey;
    int meant = -1;
    if (single) {
        meant = layouts::placeOfCharacter(layout, characters[0]);
    } else {
        for (const EngineBuild build : keys.builds())
            if ((meant = keys.placeOfName(build, text)) >= 0)
                break;
        if (meant < 0)
            return {}; // a key outside the main block (F5, MOUSE2 ...): every layout agrees
    }
    const QString meantLabel = layouts::placeLabel(layout, meant);
    LayoutHint hint;
    for (const EngineBuild build : keys.builds()) {
        if (meant >= 0 && keys.nameAt(build, meant).kind == PlaceName::Kind::Unknown)
            continue;
        const QString engine = console::engineName(engineOf(build));
        const int landing = keys.placeOfName(build, text);
        if (landing == meant && landing >= 0)
            continue;
        QString line;
        if (!console::gameKey(text, engineOf(build))) {
            // The engine has no such name; what it calls the key, so the player knows both.
            const PlaceName& there = keys.nameAt(build, meant);
            if (meant < 0 || !there.isName())
                continue;
            line = QStringLiteral("With your %1 keyboard, %2 calls your %3 key %4.")
                       .arg(layout.name, engine, meantLabel, there.name);
        } else {
            line = landing >= 0 ? QStringLiteral("With your %1 keyboard, %2 runs %3 on %4.")
                                      .arg(layout.name, engine, text, keyCalled(layout, landing))
                                : QStringLiteral("With your %1 keyboard, no key sends %2 to %3.")
                                      .arg(layout.name, text, engine);
            const PlaceName& there = keys.nameAt(build, meant);
            if (single && meant >= 0 && there.isName() && there.name != text)
                line += QStringLiteral(" Use %1 for your %2 key.").arg(there.name, meantLabel);
        }
        if (!hint.lines.contains(line))
            hint.lines << line;
    }
    if (!hint.lines.isEmpty() && meant >= 0 && single) {
        const QString common = commonName(keys, meant);
        if (common != text)
            hint.suggestion = common;
    }
    return hint;
}

} // namespace talvane::hints
