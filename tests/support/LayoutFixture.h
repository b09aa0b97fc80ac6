#pragma once

// The checked-in table of what German, French and Russian keyboards type and
// what each engine calls their keys (tests/data/keyboard-layouts.tsv).

#include "core/layouts/PlayerLayout.h"

#include <QFile>
#include <QMap>
#include <QStringList>

namespace talvane::layoutfixture {

struct LayoutRow {
    QString layout;    // "de"
    QString place;     // "AD11"
    QString label;     // "Ü"
    QStringList names; // original Windows (cl_language 0), Windows in the layout's language, original Linux,
                       // iortcw Windows, iortcw X11; "none" for no key
};

struct LayoutFixture {
    QMap<QString, layouts::PlayerLayout> layouts; // by xkb layout name
    QList<LayoutRow> rows;
};

inline LayoutFixture readLayoutFixture() {
    LayoutFixture fixture;
    QFile file(QStringLiteral(TALVANE_TEST_DATA "/keyboard-layouts.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return fixture;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells[0] == QLatin1String("layout")) {
            layouts::PlayerLayout layout;
            layout.id = cells[2];
            for (int place = 0; place < layouts::kPlaceCount && place + 3 < cells.size(); ++place) {
                QString typed = cells[place + 3];
                layouts::LayoutKey& key = layout.keys[place];
                if (typed.startsWith(QLatin1String("dead:"))) {
                    key.dead = true;
                    typed = typed.mid(5);
                }
                const QList<uint> both = typed.toUcs4();
                key.character = both.value(0);
                key.shifted = both.value(1);
            }
            fixture.layouts.insert(cells[1], layout);
        } else if (cells.size() == 8) {
            fixture.rows.append({cells[0], cells[1], cells[2], cells.mid(3)});
        }
    }
    return fixture;
}

} // namespace talvane::layoutfixture
