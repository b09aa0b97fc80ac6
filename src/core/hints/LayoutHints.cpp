#include "core/hints/LayoutHints.h"

#include "core/console/KeyWords.h"

#include <QCoreApplication>

namespace talvane::hints {

namespace {

using layouts::EngineBuild;
using layouts::engineOf;
using layouts::PlaceName;

// The sentences below name the engine and the layout themselves: each
// language places and inflects them as its grammar wants. %1 is always the
// layout's shown name, as in "With your German keyboard".

QString callsYourKey(EngineBuild build, const QString& layout, const QString& label, const QString& name) {
    if (engineOf(build) == console::Engine::Original)
        //: %1 is a keyboard layout's name, %2 the label on the player's key, %3 the game's name for it.
        return QCoreApplication::translate(
                   "Hints", "With your %1 keyboard, the original game (1.4) calls your %2 key %3.")
            .arg(layout, label, name);
    //: %1 is a keyboard layout's name, %2 the label on the player's key, %3 the game's name for it.
    return QCoreApplication::translate("Hints", "With your %1 keyboard, iortcw calls your %2 key %3.")
        .arg(layout, label, name);
}

QString reachesAsNoKey(EngineBuild build, const QString& layout, const QString& label) {
    if (engineOf(build) == console::Engine::Original)
        //: %1 is a keyboard layout's name, %2 the label on the player's key.
        return QCoreApplication::translate(
                   "Hints",
                   "With your %1 keyboard, your %2 key reaches the original game (1.4) as no key at all.")
            .arg(layout, label);
    //: %1 is a keyboard layout's name, %2 the label on the player's key.
    return QCoreApplication::translate("Hints",
                                       "With your %1 keyboard, your %2 key reaches iortcw as no key at all.")
        .arg(layout, label);
}

// The engine runs the name on another key, labelled or not.
QString runsOn(EngineBuild build, const QString& layout, const QString& name, const QString& label) {
    const bool original = engineOf(build) == console::Engine::Original;
    if (label.isEmpty())
        //: %1 is a keyboard layout's name, %2 a key name.
        return (original
                    ? QCoreApplication::translate(
                          "Hints", "With your %1 keyboard, the original game (1.4) runs %2 on another key.")
                    : QCoreApplication::translate("Hints",
                                                  "With your %1 keyboard, iortcw runs %2 on another key."))
            .arg(layout, name);
    //: %1 is a keyboard layout's name, %2 a key name, %3 the label on the key it runs on.
    return (original ? QCoreApplication::translate(
                           "Hints",
                           "With your %1 keyboard, the original game (1.4) runs %2 on the key labelled %3.")
                     : QCoreApplication::translate(
                           "Hints", "With your %1 keyboard, iortcw runs %2 on the key labelled %3."))
        .arg(layout, name, label);
}

QString noKeySends(EngineBuild build, const QString& layout, const QString& name) {
    if (engineOf(build) == console::Engine::Original)
        //: %1 is a keyboard layout's name, %2 a key name.
        return QCoreApplication::translate(
                   "Hints", "With your %1 keyboard, no key sends %2 to the original game (1.4).")
            .arg(layout, name);
    //: %1 is a keyboard layout's name, %2 a key name.
    return QCoreApplication::translate("Hints", "With your %1 keyboard, no key sends %2 to iortcw.")
        .arg(layout, name);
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
    const QString layoutName = layouts::shownName(layout);
    for (const EngineBuild build : keys.builds()) {
        const PlaceName& name = keys.nameAt(build, place);
        QString line;
        if (name.isName())
            line = callsYourKey(build, layoutName, label, name.name);
        else if (name.kind == PlaceName::Kind::Nothing)
            line = reachesAsNoKey(build, layoutName, label);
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
    const QString layoutName = layouts::shownName(layout);
    LayoutHint hint;
    for (const EngineBuild build : keys.builds()) {
        if (meant >= 0 && keys.nameAt(build, meant).kind == PlaceName::Kind::Unknown)
            continue;
        const int landing = keys.placeOfName(build, text);
        if (landing == meant && landing >= 0)
            continue;
        QString line;
        if (!console::gameKey(text, engineOf(build))) {
            // The engine has no such name; what it calls the key, so the player knows both.
            const PlaceName& there = keys.nameAt(build, meant);
            if (meant < 0 || !there.isName())
                continue;
            line = callsYourKey(build, layoutName, meantLabel, there.name);
        } else {
            line = landing >= 0 ? runsOn(build, layoutName, text, layouts::placeLabel(layout, landing))
                                : noKeySends(build, layoutName, text);
            const PlaceName& there = keys.nameAt(build, meant);
            if (single && meant >= 0 && there.isName() && there.name != text)
                //: A second sentence after the one saying where the name lands: %1 is the name that
                //: binds the key the player meant, %2 the label on that key.
                line += QLatin1Char(' ') + QCoreApplication::translate("Hints", "Use %1 for your %2 key.")
                                               .arg(there.name, meantLabel);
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
