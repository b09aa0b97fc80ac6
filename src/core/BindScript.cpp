#include "BindScript.h"

#include "Catalogue.h"
#include "talvane/version.h"

namespace talvane::script {

namespace {
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
}

QString scriptPath(const QString& gameDir) {
    return gameDir + QStringLiteral("\\main\\Kestrune.cfg");
}

QString autoexecPath(const QString& gameDir) {
    return gameDir + QStringLiteral("\\main\\autoexec.cfg");
}

QByteArray bindScriptText(const QStringList& keys, const QString& timeText, const QString& dateText) {
    QByteArray out;
    const auto line = [&out](const QString& text) { out += text.toLocal8Bit() + kLineEnd; };
    line(QStringLiteral("// File Created with Talvane by Pellwright"));
    line(QStringLiteral("// Version ") + QString::fromLatin1(kVersionText));
    line(QStringLiteral("// ") + timeText + QLatin1Char(' ') + dateText);
    out += kLineEnd;
    out += kLineEnd;
    for (int box = 0; box < kBoxCount && box < keys.size(); ++box) {
        // Key names go in verbatim: a box of spaces is a key name too.
        if (keys[box].isEmpty())
            continue;
        line(QStringLiteral("Bind ") + keys[box] + QStringLiteral(" \"") +
             QString::fromLatin1(kCatalogue[box].command) + QLatin1Char('"'));
    }
    return out;
}

platform::FileResult writeBindScript(const QString& gameDir, const QStringList& keys,
                                     const platform::Clock& clock) {
    const QString time = clock.longTime();
    const QString date = clock.shortDate();
    return platform::replaceFile(scriptPath(gameDir), bindScriptText(keys, time, date));
}

platform::FileResult appendExecLine(const QString& gameDir) {
    return platform::appendToFile(autoexecPath(gameDir), QByteArrayLiteral("\r\nexec Kestrune.cfg\r\n"));
}

} // namespace talvane::script
