// Random game configs: reading never crashes, holds each key once with a
// command, and a binding written after the damage the way the game writes
// it reads back, as does an unbindall.
#include "core/game/GameConfig.h"

#include "FuzzSupport.h"

#include <QSet>

using talvane::game::Bindings;
using talvane::game::parseBindings;

namespace {

// A key name as the game writes it: no blank, quote, ';' or line end.
QByteArray keyName(QByteArray text) {
    QByteArray key;
    for (char c : text)
        if (quint8(c) > ' ' && c != '"' && c != ';' && c != '/' && quint8(c) < 0x7F)
            key += c;
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const QByteArray text = take(data, 32768);
    const QByteArray key = keyName(take(data, 16));

    const Bindings read = parseBindings(text);
    QSet<QString> keys;
    for (const auto& binding : read.all()) {
        require(!binding.key.isEmpty());
        require(!binding.command.isEmpty());
        const QString folded = binding.key.toLower();
        require(!keys.contains(folded));
        keys.insert(folded);
    }
    if (text.contains('\0'))
        require(read.isEmpty());

    // The game ends every line it writes; whatever came before, a new line starts a command.
    // An unclosed quote or comment on the last line ends with that line.
    if (!key.isEmpty() && !text.contains('\0')) {
        const QString bound = parseBindings(text + "\nbind " + key + " \"vsay_team Medic\"\n")
                                  .command(QString::fromLatin1(key.toUpper()));
        require(bound == QLatin1String("vsay_team Medic"));
        require(parseBindings(text + "\nunbindall\n").isEmpty());
    }
    return 0;
}
