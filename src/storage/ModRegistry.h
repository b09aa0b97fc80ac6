#pragma once

#include "platform/Registry.h"

#include <QString>
#include <QVariant>

// The program's two registry primitives.
namespace talvane {

// Writes one value: REG_SZ as the text and its NUL, REG_DWORD as a 32-bit
// integer; any other type writes nothing and returns 0.
long PutRegValue(platform::RegKey key, const QString& name, quint32 type, const QVariant& value);

// Reads one value into value: REG_SZ as text without its NUL, REG_DWORD as a
// number; -1 for any other type. On failure value keeps what it held.
long QueryRegValue(platform::RegKey key, const QString& name, QVariant& value);

} // namespace talvane
