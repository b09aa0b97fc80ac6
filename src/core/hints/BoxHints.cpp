#include "core/hints/BoxHints.h"

#include "core/commands/Catalogue.h"
#include "core/console/KeyWords.h"
#include "core/console/Suggestions.h"
#include "core/hints/GameBindings.h"
#include "core/hints/LayoutHints.h"
#include "core/keyboard/CapTable.h"

#include <QCoreApplication>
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
// Counts are passed by a plain name: lupdate drops a message whose count it cannot read.
using console::kMaxKeyNameLength;

// The places a hint names before it says how many more there are.
constexpr int kNamedPlaces = 3;

// A sentence that holds in one engine only, behind the engine's name.
QString inEngine(Engine engine, const QString& sentence) {
    if (engine == Engine::Original)
        //: %1 is a whole sentence about the key name in a box; a colon may follow the engine's name.
        return QCoreApplication::translate("Hints", "In the original game (1.4) %1").arg(sentence);
    //: %1 is a whole sentence about the key name in a box; a colon may follow the engine's name.
    return QCoreApplication::translate("Hints", "In iortcw %1").arg(sentence);
}

QString neverRunsSentence(const QString& word, const Reading& reading) {
    switch (reading.why) {
    case NeverRuns::Escape:
        return QCoreApplication::translate("Hints",
                                           "Escape opens the game's menu; a binding on it never runs.");
    case NeverRuns::ConsoleKey:
        return QCoreApplication::translate(
                   "Hints",
                   "\"%1\" is the console key: it opens the game's console, so a binding on it never runs.")
            .arg(word);
    case NeverRuns::UpperCaseLetter:
        return QCoreApplication::translate("Hints",
                                           "\"%1\" never runs: letters arrive in lower case. Write \"%2\".")
            .arg(word, QString(QChar(reading.key + 0x20)));
    case NeverRuns::ControlCharacter:
        return QCoreApplication::translate(
                   "Hints", "\"%1\" is a control character, which no key sends; a binding on it never runs.")
            .arg(word);
    case NeverRuns::KeypadStar:
        return QCoreApplication::translate("Hints", "\"%1\" never runs: the keypad * arrives as \"*\".")
            .arg(word);
    case NeverRuns::Star:
        return QCoreApplication::translate(
                   "Hints",
                   "\"%1\" never runs: the keypad * arrives as KP_STAR, and the * character needs Shift.")
            .arg(word);
    }
    return {};
}

QString noSuchKeySentence(const QString& word, const QString& shownWord) {
    const std::optional<console::Suggestion> suggestion = console::suggestionFor(word);
    if (!suggestion)
        return QCoreApplication::translate("Hints", "The game has no key named \"%1\".").arg(shownWord);
    return suggestion->sentence(shownWord, keyboard::markSpelling(suggestion->keyName));
}

QString noSuchKeyIn(Engine engine, const QString& word) {
    return (engine == Engine::Original
                ? QCoreApplication::translate("Hints", "The original game (1.4) has no key named \"%1\".")
                : QCoreApplication::translate("Hints", "Iortcw has no key named \"%1\"."))
        .arg(word);
}

QString worksInOnly(Engine engine, const QString& word) {
    return (engine == Engine::Original
                ? QCoreApplication::translate("Hints", "%1 works in the original game (1.4) only.")
                : QCoreApplication::translate("Hints", "%1 works in iortcw only."))
        .arg(word);
}

// Why Save will refuse the box's text, shown as the hints show it.
QString refusedSentence(const console::KeyNameProblem& problem, const QString& shown) {
    using Kind = console::KeyNameProblem::Kind;
    switch (problem.kind) {
    case Kind::ControlCharacter:
        return QCoreApplication::translate("Hints",
                                           "The key name \"%1\" contains a control character (such as a "
                                           "line break), which no key name holds; Save will refuse it.")
            .arg(shown);
    case Kind::ReadAsBlank:
        return QCoreApplication::translate("Hints", "The key name \"%1\" contains \"%2\", which the game "
                                                    "reads as a blank; Save will refuse it.")
            .arg(shown, problem.detail);
    case Kind::Blank:
        return QCoreApplication::translate("Hints", "The key name \"%1\" contains a blank, which ends a key "
                                                    "name in the game; Save will refuse it.")
            .arg(shown);
    case Kind::TooLong:
        return QCoreApplication::translate("Hints",
                                           "The key name \"%1\" is longer than %n characters, the most "
                                           "the game reads as one key name; Save will refuse it.",
                                           nullptr, kMaxKeyNameLength)
            .arg(shown);
    case Kind::StrayQuote:
        return QCoreApplication::translate("Hints",
                                           "The key name \"%1\" contains a \" that is not one of two "
                                           "around the whole name; Save will refuse it.")
            .arg(shown);
    case Kind::Semicolon:
        return QCoreApplication::translate("Hints",
                                           "The key name \"%1\" contains \";\", which the game reads as "
                                           "the end of a command; Save will refuse it.")
            .arg(shown);
    case Kind::Comment:
        return QCoreApplication::translate("Hints",
                                           "The key name \"%1\" contains \"%2\", which the game reads as "
                                           "the start of a comment; Save will refuse it.")
            .arg(shown, problem.detail);
    }
    return {};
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
        return {refusedSentence(verdict.refusal, shownKeyName(boxText))};
    if (verdict.blanks)
        return {QCoreApplication::translate(
            "Hints", "This box holds only blanks: the game reads no key name from it, so it binds nothing.")};
    if (verdict.word.isEmpty())
        return {
            QCoreApplication::translate("Hints", "The quotes hold no key name, so the game binds nothing.")};
    const Reading& original = verdict.in(Engine::Original);
    const Reading& iortcw = verdict.in(Engine::Iortcw);
    if (original.binds() && iortcw.binds() && !original.hexMisread)
        return {}; // what the player meant, as far as one box can tell
    const QString word = shownKeyName(verdict.word);
    if (!original.bindsAKey() && !iortcw.bindsAKey())
        return {noSuchKeySentence(verdict.word, word)};
    if (verdict.worksInOneEngineOnly() && !original.hexMisread)
        return {worksInOnly(original.binds() ? Engine::Original : Engine::Iortcw, word)};

    QStringList lines;
    if (original.hexMisread)
        lines << QCoreApplication::translate("Hints",
                                             "The original game (1.4) reads \"%1\" as 0x%2: it counts only "
                                             "0-9 and lower-case a-f as hex digits.")
                     .arg(word, QStringLiteral("%1").arg(original.key, 2, 16, QLatin1Char('0')));
    std::array<QString, 2> sentences;
    for (const Engine engine : console::kEngines) {
        const Reading& reading = verdict.in(engine);
        if (reading.outcome == Reading::Outcome::NoSuchKey)
            sentences[int(engine)] = noSuchKeyIn(engine, word);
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

// Items joined by commas, as a list goes on before its last item.
QString commaList(const QStringList& items) {
    QString list = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i)
        //: Joins the next item to a list that goes on: "F5, F6" in "F5, F6 and F7".
        list = QCoreApplication::translate("Hints", "%1, %2").arg(list, items[i]);
    return list;
}

QString placesText(const QList<int>& boxes) {
    QStringList places;
    for (qsizetype i = 0; i < boxes.size() && i < kNamedPlaces; ++i)
        places << boxPlace(boxes[i]);
    const qsizetype more = boxes.size() - kNamedPlaces;
    if (more == 1)
        //: %1 lists three boxes by where they stand.
        return QCoreApplication::translate("Hints", "%1 and 1 more box").arg(commaList(places));
    if (more > 1)
        //: %1 lists three boxes by where they stand.
        return QCoreApplication::translate("Hints", "%1 and %n more boxes", nullptr, int(more))
            .arg(commaList(places));
    return listedInWords(places);
}

// Two boxes or more on one key: the box's own line, in both engines or (engine) in one.
QString shareSentence(int box, const Share& share, const QStringList& shown, std::optional<Engine> engine) {
    const bool loses = share.role == Share::Role::Loses;
    const QString& name = shown[box];
    const bool sameText = std::all_of(share.others.begin(), share.others.end(),
                                      [&](int other) { return shown[other] == name; });
    QString sentence;
    if (sameText) {
        //: %1 is the key name the boxes hold; %2 says where the other boxes stand.
        sentence = (loses ? QCoreApplication::translate(
                                "Hints",
                                "%1 is also on %2; the game keeps the later box, so this one binds nothing.")
                          : QCoreApplication::translate("Hints", "%1 is also on %2; this box wins."))
                       .arg(name, placesText(share.others));
    } else if (share.others.size() == 1) {
        //: %1 and %2 are two key names for one key; %3 is where the other box stands.
        sentence =
            (loses ? QCoreApplication::translate("Hints", "\"%1\" is the same key as \"%2\" on %3; the game "
                                                          "keeps the later box, so this one binds nothing.")
                   : QCoreApplication::translate("Hints",
                                                 "\"%1\" is the same key as \"%2\" on %3; this box wins."))
                .arg(name, shown[share.others.first()], boxPlace(share.others.first()));
    } else {
        // Other names for the key on several boxes, a sentence of its own in each engine. Only the box
        // the game keeps names several others: a box that loses names the one box that wins.
        const QString places = placesText(share.others);
        if (!engine)
            return QCoreApplication::translate("Hints", "The same key is also on %1; this box wins.").arg(places);
        if (*engine == Engine::Original)
            return QCoreApplication::translate(
                       "Hints", "In the original game (1.4) the same key is also on %1; this box wins.")
                .arg(places);
        return QCoreApplication::translate("Hints", "In iortcw the same key is also on %1; this box wins.")
            .arg(places);
    }
    return engine ? inEngine(*engine, sentence) : sentence;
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
            add(inOriginal, shareSentence(box, inOriginal, shown, std::nullopt));
        return;
    }
    for (const Engine engine : console::kEngines) {
        const Share& share = shares[int(engine)][box];
        if (share.role != Share::Role::None)
            add(share, shareSentence(box, share, shown, engine));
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
    //: Joins the last item to a list: "F5 and F6", "F5, F6 and F7".
    return QCoreApplication::translate("Hints", "%1 and %2")
        .arg(commaList(items.first(items.size() - 1)), items.last());
}

QString boxPlace(int box) {
    if (box < 0 || box >= commands::kBoxCount)
        //: A box past the known ones, by its number.
        return QCoreApplication::translate("Hints", "box %1").arg(box + 1);
    const commands::CatalogueRow& row = commands::kCatalogue[box];
    //: Where a box stands: %1 is its tab's caption, %2 the caption beside it.
    return QCoreApplication::translate("Hints", "%1 → \"%2\"")
        .arg(commands::tabCaption(row.tab), commands::boxCaption(box));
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
