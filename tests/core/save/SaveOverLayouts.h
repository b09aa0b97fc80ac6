#pragma once

#include "Boxes.h"
#include "FixedClock.h"
#include "InstallationsTest.h"
#include "TestSupport.h"

#include <QDir>

// What the Save tests over installation layouts share: the script a Save of
// one box writes, the hook, and messages as the player reads them.
namespace talvane::test {

inline const QByteArray kHook = "\r\nexec Kestrune.cfg\r\n";
// The hook in a file whose lines end in LF alone: in its own line ends.
inline const QByteArray kHookLf = "\nexec Kestrune.cfg\n";
inline const QByteArray kScript = kScriptHeader + "Bind F6 \"vsay_team Medic\"\r\n";

class SaveOverLayouts : public InstallationsTest {
protected:
    static QStringList keys() { return boxTexts({{boxOf("Requests", "Medic!"), "F6"}}); }
    // A message as the player reads it: '@' stands for the test's folder, '/' for the separator.
    QString shown(QString message) const {
        return QDir::toNativeSeparators(message.replace('@', real(root())));
    }
};

} // namespace talvane::test
