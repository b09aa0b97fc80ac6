#include "core/hints/BoxHints.h"

#include "core/commands/Catalogue.h"
#include "core/console/KeyWords.h"
#include "core/console/Suggestions.h"
#include "core/hints/GameBindings.h"
#include "core/hints/LayoutHints.h"
#include "core/keyboard/CapTable.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

namespace talvane::hints {

namespace {

using console::Engine;
using console::NeverRuns;
using console::Reading;
using console::Verdict;

// The places a hint names before it says how many more there are.
constexpr int kNamedPlaces = 3;

QString inEngine(Engine engine, const QString& sentence) {
    return QStringLiteral("In %1 %2").arg(console::engineName(engine), sentence);
}

// The engine's name at the start of a sentence.
QString engineSubject(Engine engine) {
    QString name = console::engineName(engine);
    name[0] = name[0].toUpper();
    return name;
}

QString neverRunsSentence(const QString& word, const Reading& reading) {
    switch (reading.why) {
    case NeverRuns::Escape:
        return QStringLiteral("Escape %1; a binding on it never runs.")
            .arg(console::whatItOpens(reading.why));
    case NeverRuns::ConsoleKey:
        return QStringLiteral("\"%1\" is the console key: it %2, so a binding on it never runs.")
            .arg(word, console::whatItOpens(reading.why));
    case NeverRuns::UpperCaseLetter:
        return QStringLiteral("\"%1\" never runs: letters arrive in lower case. Write \"%2\".")
            .arg(word, QString(QChar(reading.key + 0x20)));
    case NeverRuns::ControlCharacter:
        return QStringLiteral(
                   "\"%1\" is a control character, which no key sends; a binding on it never runs.")
            .arg(word);
    case NeverRuns::KeypadStar:
        return QStringLiteral("\"%1\" never runs: the keypad * arrives as \"*\".").arg(word);
    case NeverRuns::Star:
        return QStringLiteral("\"%1\" never runs: the keypad * arrives as KP_STAR, and the * character needs "
                              "Shift.")
            .arg(word);
    }
    return {};
}

QString noSuchKeySentence(const QString& word, const QString& shownWord) {
    const std::optional<console::Suggestion> suggestion = console::suggestionFor(word);
    if (!suggestion)
        return QStringLiteral("The game has no key named \"%1\".").arg(shownWord);
    if (suggestion->keyName.isEmpty())
        return QStringLiteral("The game has no key named \"%1\", and %2.")
            .arg(shownWord, suggestion->description);
    return QStringLiteral("The game has no key named \"%1\"; %2 is %3%4.")
        .arg(shownWord, suggestion->description, keyboard::markSpelling(suggestion->keyName),
             suggestion->iortcwOnly ? QStringLiteral(", in iortcw only") : QString());
}

// The key name the player probably meant by a word neither engine binds as
// meant, where the hints suggest one; else an empty text.
QString suggestedName(const Verdict& verdict) {
    if (verdict.kind != Verdict::Kind::Read || verdict.blanks || verdict.word.isEmpty())
        return {};
    const Reading& original = verdict.in(Engine::Original);
    const Reading& iortcw = verdict.in(Engine::Iortcw);
    if (!original.bindsAKey() && !iortcw.bindsAKey()) {
        const std::optional<console::Suggestion> suggestion = console::suggestionFor(verdict.word);
        return suggestion ? keyboard::markSpelling(suggestion->keyName) : QString();
    }
    for (const Reading& reading : {original, iortcw})
        if (reading.outcome == Reading::Outcome::NeverRuns && reading.why == NeverRuns::UpperCaseLetter)
            return QString(QChar(reading.key + 0x20));
    return {};
}

// What the engines do with the box's word, when that is not what the player meant.
QStringList verdictProblems(const QString& boxText, const Verdict& verdict) {
    if (verdict.kind == Verdict::Kind::Refused)
        return {QStringLiteral("The key name \"%1\" %2; Save will refuse it.")
                    .arg(shownKeyName(boxText), verdict.refusal)};
    if (verdict.blanks)
        return {QStringLiteral("This box holds only blanks: the game reads no key name from it, so it binds "
                               "nothing.")};
    if (verdict.word.isEmpty())
        return {QStringLiteral("The quotes hold no key name, so the game binds nothing.")};
    const Reading& original = verdict.in(Engine::Original);
    const Reading& iortcw = verdict.in(Engine::Iortcw);
    if (original.binds() && iortcw.binds() && !original.hexMisread)
        return {}; // what the player meant, as far as one box can tell
    const QString word = shownKeyName(verdict.word);
    if (!original.bindsAKey() && !iortcw.bindsAKey())
        return {noSuchKeySentence(verdict.word, word)};
    if (verdict.worksInOneEngineOnly() && !original.hexMisread)
        return {QStringLiteral("%1 works in %2 only.")
                    .arg(word, console::engineName(original.binds() ? Engine::Original : Engine::Iortcw))};

    QStringList lines;
    if (original.hexMisread)
        lines << QStringLiteral(
                     "The original game (1.4) reads \"%1\" as 0x%2: it counts only 0-9 and lower-case "
                     "a-f as hex digits.")
                     .arg(word, QStringLiteral("%1").arg(original.key, 2, 16, QLatin1Char('0')));
    std::array<QString, 2> sentences;
    for (const Engine engine : console::kEngines) {
        const Reading& reading = verdict.in(engine);
        if (reading.outcome == Reading::Outcome::NoSuchKey)
            sentences[int(engine)] =
                QStringLiteral("%1 has no key named \"%2\".").arg(engineSubject(engine), word);
        else if (reading.outcome == Reading::Outcome::NeverRuns && !reading.hexMisread)
            sentences[int(engine)] = neverRunsSentence(word, reading);
    }
    const QString& inOriginal = sentences[int(Engine::Original)];
    const QString& inIortcw = sentences[int(Engine::Iortcw)];
    if (!inOriginal.isEmpty() && inOriginal == inIortcw && !original.hexMisread) {
        lines << inOriginal;
        return lines;
    }
    for (const Engine engine : console::kEngines) {
        const QString& sentence = sentences[int(engine)];
        if (sentence.isEmpty())
            continue;
        const bool named = verdict.in(engine).outcome == Reading::Outcome::NoSuchKey;
        lines << (named ? sentence : inEngine(engine, sentence));
    }
    return lines;
}

// A box's part in one key bound by several boxes in one engine.
struct Share {
    enum class Role { None, Loses, Wins };
    Role role = Role::None;
    QList<int> others; // Loses: the box the game keeps; Wins: the earlier boxes

    bool operator==(const Share& other) const = default;
};

// For each box, its share of a key bound by several boxes in this engine.
// Keys that never run are left out: their boxes say so already.
QList<Share> sharesIn(Engine engine, const std::vector<Verdict>& verdicts) {
    const int boxes = int(verdicts.size());
    QList<Share> shares(boxes);
    std::array<int, console::keyCount(Engine::Iortcw)> count{};
    const auto keyOf = [&](int box) {
        const Verdict& verdict = verdicts[size_t(box)];
        return verdict.kind == Verdict::Kind::Read && verdict.in(engine).binds() ? verdict.in(engine).key
                                                                                 : -1;
    };
    for (int box = 0; box < boxes; ++box)
        if (const int key = keyOf(box); key >= 0)
            ++count[size_t(key)];
    QHash<int, QList<int>> sharers; // only keys bound more than once
    for (int box = 0; box < boxes; ++box)
        if (const int key = keyOf(box); key >= 0 && count[size_t(key)] > 1)
            sharers[key].append(box);
    for (const QList<int>& group : std::as_const(sharers)) {
        const int kept = group.last();
        for (const int box : group)
            if (box != kept)
                shares[box] = {Share::Role::Loses, {kept}};
        shares[kept] = {Share::Role::Wins, group.first(group.size() - 1)};
    }
    return shares;
}

QString placesText(const QList<int>& boxes) {
    QStringList places;
    for (qsizetype i = 0; i < boxes.size() && i < kNamedPlaces; ++i)
        places << boxPlace(boxes[i]);
    if (const qsizetype more = boxes.size() - kNamedPlaces; more > 0)
        return QStringLiteral("%1 and %2 more %3")
            .arg(places.join(QStringLiteral(", ")), QString::number(more),
                 more == 1 ? QStringLiteral("box") : QStringLiteral("boxes"));
    return listedInWords(places);
}

QString shareSentence(int box, const Share& share, const QStringList& shown, bool lowerStart) {
    const QString& name = shown[box];
    const bool sameText = std::all_of(share.others.begin(), share.others.end(),
                                      [&](int other) { return shown[other] == name; });
    QString head;
    if (sameText)
        head = QStringLiteral("%1 is also on %2").arg(name, placesText(share.others));
    else if (share.others.size() == 1)
        head = QStringLiteral("\"%1\" is the same key as \"%2\" on %3")
                   .arg(name, shown[share.others.first()], boxPlace(share.others.first()));
    else
        head = QStringLiteral("%1 same key is also on %2")
                   .arg(lowerStart ? QStringLiteral("the") : QStringLiteral("The"), placesText(share.others));
    return head + (share.role == Share::Role::Loses
                       ? QStringLiteral("; the game keeps the later box, so this one binds nothing.")
                       : QStringLiteral("; this box wins."));
}

void addShareLines(int box, const std::array<QList<Share>, 2>& shares, const QStringList& shown,
                   BoxHints& hints) {
    const Share& inOriginal = shares[int(Engine::Original)][box];
    const Share& inIortcw = shares[int(Engine::Iortcw)][box];
    const auto add = [&hints](const Share& share, const QString& line) {
        hints.lines << line;
        if (share.role == Share::Role::Loses)
            hints.problems << line;
    };
    if (inOriginal == inIortcw) {
        if (inOriginal.role != Share::Role::None)
            add(inOriginal, shareSentence(box, inOriginal, shown, false));
        return;
    }
    for (const Engine engine : console::kEngines) {
        const Share& share = shares[int(engine)][box];
        if (share.role != Share::Role::None)
            add(share, inEngine(engine, shareSentence(box, share, shown, true)));
    }
}

} // namespace

QString shownKeyName(const QString& text) {
    constexpr int kShownLength = 40;
    // As text.trimmed(), without copying the whole of a long text.
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first).isSpace())
        ++first;
    while (last > first && text.at(last - 1).isSpace())
        --last;
    QString shown = text.mid(first, std::min<qsizetype>(last - first, kShownLength + 1));
    for (QChar& c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar::ReplacementCharacter;
    if (shown.size() > kShownLength)
        shown = shown.left(kShownLength) + QChar(0x2026);
    return shown;
}

QString listedInWords(const QStringList& items) {
    if (items.size() < 2)
        return items.join(QString());
    return QStringLiteral("%1 and %2").arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

QString boxPlace(int box) {
    if (box < 0 || box >= commands::kBoxCount)
        return QStringLiteral("box %1").arg(box + 1);
    return QStringLiteral("%1 \u2192 \"%2\"")
        .arg(QString::fromLatin1(commands::kCatalogue[box].section()),
             QString::fromLatin1(commands::kCatalogue[box].caption));
}

QList<BoxHints> boxHints(const QStringList& texts) {
    return boxHints(texts, BoundKeys());
}

QList<BoxHints> boxHints(const QStringList& texts, const BoundKeys& bound, const layouts::KeyMap& keys,
                         const QList<bool>& namedByKey) {
    const int boxes = int(texts.size());
    std::vector<Verdict> verdicts;
    verdicts.reserve(size_t(boxes));
    for (const QString& text : texts)
        verdicts.push_back(console::judge(text));
    const std::array<QList<Share>, 2> shares = {sharesIn(Engine::Original, verdicts),
                                                sharesIn(Engine::Iortcw, verdicts)};
    QStringList shown(boxes);
    QList<BoxHints> hints(boxes);
    for (int box = 0; box < boxes; ++box)
        if (shares[0][box].role != Share::Role::None || shares[1][box].role != Share::Role::None)
            shown[box] = shownKeyName(texts[box]);
    for (int box = 0; box < boxes; ++box) {
        if (verdicts[size_t(box)].kind == Verdict::Kind::Empty)
            continue;
        const QStringList problems = verdictProblems(texts[box], verdicts[size_t(box)]);
        hints[box].lines = problems;
        hints[box].problems = problems;
        if (!problems.isEmpty())
            hints[box].suggestion = suggestedName(verdicts[size_t(box)]);
        // Where the name lands on the player's keyboard, once the engines read it
        // as meant, or for a character they cannot read at all.
        if (problems.isEmpty() || verdicts[size_t(box)].kind == Verdict::Kind::Refused) {
            const LayoutHint layout = layoutHint(texts[box], keys, namedByKey.value(box));
            hints[box].lines += layout.lines;
            hints[box].problems += layout.lines;
            if (hints[box].suggestion.isEmpty())
                hints[box].suggestion = layout.suggestion;
        }
        addShareLines(box, shares, shown, hints[box]);
    }
    const QList<InTheGame> inTheGame = gameBindingHints(texts, bound);
    for (int box = 0; box < boxes; ++box) {
        const InTheGame& game = inTheGame[box];
        hints[box].lines += game.taken;
        hints[box].taken = game.taken;
        hints[box].lines += game.others;
    }
    return hints;
}

QList<bool> tabsWithProblems(const QList<BoxHints>& hints) {
    QList<bool> tabs(commands::kTabCount, false);
    for (int box = 0; box < hints.size() && box < commands::kBoxCount; ++box)
        if (hints[box].isProblem())
            tabs[commands::kCatalogue[box].tab] = true;
    return tabs;
}

QString hintText(const QString& boxText, const QStringList& lines) {
    const QString shown = shownKeyName(boxText);
    return ((shown.isEmpty() ? QStringList() : QStringList{shown}) + lines).join(QLatin1Char('\n'));
}

} // namespace talvane::hints
