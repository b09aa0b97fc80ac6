/*
 * Reads Steam's text records in two stages: a tokenizer splits the bytes into texts and braces,
 * and parse() pairs them into a tree of entries with a stack of open groups. The two readers below
 * it then pick library folders or the game's folder name out of that tree. Damaged input raises no
 * error: parsing keeps the complete entries, and a missing name comes back empty.
 */
#include "core/game/SteamFiles.h"

namespace talvane::game::steam {

QString gameManifestFile() {
    return QStringLiteral("appmanifest_%1.acf").arg(QLatin1String(kGameAppId));
}

namespace {

// Steam's files nest four or five deep; anything deeper is not one of them,
// and a limit keeps a damaged file from growing the stack of open groups.
constexpr int kMaxDepth = 32;

// The default kind is End, so returning an empty Token means the input is finished.
struct Token {
    enum Kind { Text, Open, Close, End } kind = End;
    QByteArray text;
};

// Keeps a reference to the text, which must outlive the tokenizer.
class Tokenizer {
public:
    explicit Tokenizer(const QByteArray& text) : m_text(text) {}

    Token next() {
        skipBlanksAndComments();
        if (m_pos >= m_text.size())
            return {};
        const char c = m_text[m_pos];
        if (c == '{' || c == '}') {
            ++m_pos;
            return {c == '{' ? Token::Open : Token::Close, {}};
        }
        if (c == '"')
            return quoted();
        QByteArray word;
        // An unquoted word runs to a blank, quote or brace. It holds at least one character, since
        // next() has dealt with those before, so each call moves forward. A "//" within a word is
        // part of it.
        while (m_pos < m_text.size() && !isBlank(m_text[m_pos]) && m_text[m_pos] != '"' &&
               m_text[m_pos] != '{' && m_text[m_pos] != '}')
            word += m_text[m_pos++];
        return {Token::Text, word};
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void skipBlanksAndComments() {
        while (m_pos < m_text.size()) {
            if (isBlank(m_text[m_pos])) {
                ++m_pos;
            } else if (m_text[m_pos] == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/') {
                while (m_pos < m_text.size() && m_text[m_pos] != '\n')
                    ++m_pos;
            } else {
                return;
            }
        }
    }

    // Steam writes a backslash in a value as two; a quote inside one as \".
    Token quoted() {
        QByteArray text;
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            const char c = m_text[m_pos];
            if (c == '"') {
                ++m_pos;
                return {Token::Text, text};
            }
            if (c == '\\' && m_pos + 1 < m_text.size()) {
                const char escaped = m_text[++m_pos];
                switch (escaped) {
                case 'n':
                    text += '\n';
                    break;
                case 't':
                    text += '\t';
                    break;
                case '\\':
                case '"':
                    text += escaped;
                    break;
                default:
                    // An unknown escape keeps its backslash, so \G is read as \G rather than as G.
                    text += '\\';
                    text += escaped;
                }
                continue;
            }
            text += c;
        }
        return {}; // cut off inside the text: nothing complete is left
    }

    const QByteArray& m_text;
    qsizetype m_pos = 0;
};

bool allDigits(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

// The pointer leads into children and holds only while that list is unchanged.
const Entry* Entry::child(QStringView name) const {
    for (const Entry& entry : children)
        if (entry.key.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

// Expects a key, then either a text or an opening brace. For "a" { "b" "1" }, the brace pushes
// group a, the pair b=1 joins its children, and the closing brace moves a into the outermost
// entry, whose children are returned.
QList<Entry> parse(const QByteArray& text) {
    Tokenizer tokens(text);
    // The groups still open, innermost last; the outermost collects the result.
    QList<Entry> open{Entry{}};
    // While this is above zero no group is pushed onto open, so the skipped levels are always the
    // innermost ones.
    int skippedDepth = 0; // levels of groups not kept: too deep, or without a key
    // Skipped levels close first, which keeps the braces matched with the groups in open. A
    // closing brace too many leaves the outermost entry in place.
    const auto closeGroup = [&] {
        if (skippedDepth > 0) {
            --skippedDepth;
        } else if (open.size() > 1) {
            Entry done = open.takeLast();
            open.last().children.append(done);
        }
    };
    for (;;) {
        const Token key = tokens.next();
        if (key.kind == Token::End)
            break;
        if (key.kind == Token::Close) {
            closeGroup();
            continue;
        }
        if (key.kind == Token::Open) {
            ++skippedDepth;
            continue;
        }
        const Token value = tokens.next();
        if (value.kind == Token::End)
            break;
        // The brace read in place of a value still ends its group; ignoring it would put the
        // entries that follow one level too deep.
        if (value.kind == Token::Close) { // a key without a value is dropped
            closeGroup();
            continue;
        }
        if (value.kind == Token::Open) {
            // open also counts the outermost entry, so 32 nested groups are kept and a 33rd is
            // skipped with all it holds.
            if (skippedDepth > 0 || open.size() > kMaxDepth)
                ++skippedDepth;
            else
                open.append(Entry{QString::fromUtf8(key.text), {}, {}, true});
            continue;
        }
        // Pairs inside a skipped group are read but dropped, or they would land in the nearest
        // group that is kept.
        if (skippedDepth == 0)
            open.last().children.append(
                Entry{QString::fromUtf8(key.text), QString::fromUtf8(value.text), {}, false});
    }
    // A cut-off file leaves groups open: keep what they hold so far.
    while (open.size() > 1) {
        // Innermost first, so each group is complete before it is added to its parent.
        Entry done = open.takeLast();
        open.last().children.append(done);
    }
    return open.first().children;
}

QStringList libraryFolders(const QByteArray& vdfText) {
    QStringList folders;
    for (const Entry& root : parse(vdfText)) {
        if (!root.group || root.key.compare(QLatin1String("libraryfolders"), Qt::CaseInsensitive) != 0)
            continue;
        for (const Entry& library : root.children) {
            // Libraries are keyed by number, "0", "1" and so on; other keys in the list hold no
            // folder.
            if (!allDigits(library.key))
                continue; // TimeNextStatsReport, ContentStatsID and the like
            if (!library.group) {
                folders << library.value;
            } else if (const Entry* path = library.child(u"path"); path && !path->group) {
                folders << path->value;
            }
        }
    }
    // An empty value names no folder.
    folders.removeAll(QString());
    return folders;
}

QString installFolderName(const QByteArray& manifestText) {
    for (const Entry& root : parse(manifestText)) {
        if (!root.group || root.key.compare(QLatin1String("AppState"), Qt::CaseInsensitive) != 0)
            continue;
        // The first AppState group decides: if it has no usable name, later ones are not tried.
        const Entry* dir = root.child(u"installdir");
        if (!dir || dir->group)
            return {};
        const QString name = dir->value;
        // One folder below steamapps/common, never a way out of it.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
            name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name.contains(QLatin1Char(':')))
            return {};
        return name;
    }
    return {};
}

} // namespace talvane::game::steam
