#pragma once

#include "core/layouts/EngineNames.h"

#include <QString>
#include <QStringList>

// What the player's keyboard layout means for a box's key name: the engines
// name some keys by their place, others by the character the layout types,
// so on a German or French keyboard a letter may run on another key than the
// one labelled with it. Nothing is said where the layout is not known, or
// where every engine names every key as on a US keyboard.
namespace talvane::hints {

struct LayoutHint {
    QStringList lines; // one per engine build whose key differs from what the player meant
    QString
        suggestion; // the name that binds the meant key in every engine that may run; empty when none does
};

// For a box whose text the engines read without a problem, or that holds one
// character they cannot read (ü): where the name lands on the player's
// keyboard in each engine that may run, against the key the player meant: the
// key labelled with a single character the player typed; else, and for a name
// a key press, a cap or a fix wrote (namedByKey), the key the name binds in
// the folder's engine.
LayoutHint layoutHint(const QString& boxText, const layouts::KeyMap& keys, bool namedByKey = false);

} // namespace talvane::hints
