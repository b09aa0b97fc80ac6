#pragma once

#include "Registry.h"

#include <QByteArray>
#include <QString>

#include <limits>

// One registry value read as text. Callers differ in what they accept (how
// long, which types, where a text ends, what a number reads as, with which
// rights and in which view the key is opened); each says so in its options.
namespace talvane::platform {

// The view of HKEY_LOCAL_MACHINE\Software a key is opened in.
enum class RegistryView {
    Native,
    // The 32-bit programs' view (KEY_WOW64_32KEY), where 32-bit installers
    // write. The file-backed store has one view only.
    Programs32Bit,
};

// Where the text of a REG_SZ value ends.
enum class TextEnd {
    FirstNul,    // at its first NUL, or at the end of its data
    LastByteCut, // one byte before the end of its data, whatever that byte is: the NUL taken for granted
    TrailingNul, // at a NUL that is the last byte of its data, else at the end of its data
};

// What a REG_DWORD value reads as.
enum class NumberText {
    None,    // nothing: a type not read
    Decimal, // read into a 32-bit signed number, whatever its size, and written in decimal digits
    // Its bytes in hexadecimal, most significant first and each without a
    // leading zero (after TextEnd has cut the data), taken together as one
    // hexadecimal number and written in decimal; "&h" and those digits when
    // they make no number.
    ByteDigits,
};

struct TextReadOptions {
    quint32 access = kKeyQueryValue; // the rights the key is opened with
    RegistryView view = RegistryView::Native;
    quint32 maxBytes = std::numeric_limits<quint32>::max(); // more data than this is too long
    TextEnd textEnd = TextEnd::FirstNul;
    NumberText numbers = NumberText::None;
    // Whether the data of every type is read: a value of a type without text
    // then counts as empty or too long by its size like any other. Otherwise
    // such a value is OtherType at once.
    bool readsEveryType = false;
};

enum class TextStatus {
    Read,       // text holds the value as text
    Missing,    // the key could not be opened, or the value was not there to ask for
    OtherType,  // a type that gives no text
    Empty,      // a value without data
    TooLong,    // more data than maxBytes
    ReadFailed, // the data could not be read once its type and size were known
};

struct RegistryText {
    TextStatus status = TextStatus::Missing;
    long result = kErrorSuccess; // the result code of the call that failed
    quint32 type = 0;            // the value's type, once known
    QString text;
};

// Reads one value of an open key.
RegistryText readRegistryText(RegKey key, const QByteArray& valueName, const TextReadOptions& options);

// Opens subKey under root with the options' rights and view, reads one value and closes the key.
RegistryText readRegistryText(RegKey root, const QByteArray& subKey, const QByteArray& valueName,
                              const TextReadOptions& options);

} // namespace talvane::platform
