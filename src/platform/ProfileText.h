#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace talvane::platform {

// The text of an initialisation file, read and edited the way the Windows
// profile functions do: sections and keys matched without regard to case and
// surrounding blanks, the first matching section and key win, ';' lines are
// comments. An edit touches only the line it concerns.
class ProfileText {
public:
    explicit ProfileText(QByteArray bytes = {});

    const QByteArray& bytes() const { return m_bytes; }

    // The stored value with blanks trimmed and one pair of matching quotes
    // removed, or nothing when the section or key is missing.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;

    // Stores a value, creating the section and key as needed. The caller has
    // checked the names and value with isWritable().
    void setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    // Whether the names and value can be written and read back unchanged.
    static bool isWritable(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    // How a value is written so that reading gives it back exactly.
    static QByteArray encodeValue(QByteArrayView value);

private:
    struct Line {
        qsizetype start;      // first byte of the line
        qsizetype contentEnd; // first byte of its line end (or of the file's end)
        qsizetype end;        // first byte of the next line
    };
    struct Located {
        std::optional<Line> header; // the first matching section's header
        std::optional<Line> key;    // the first matching key inside it
        std::optional<Line> last;   // the section's last line that is not blank
    };

    Located locate(QByteArrayView section, QByteArrayView key) const;
    // A key line's value, trimmed and with one pair of matching quotes removed.
    QByteArray storedValue(const Line& line) const;
    std::optional<Line> nextLine(qsizetype from) const;

    QByteArray m_bytes;
};

} // namespace talvane::platform
