#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

// The fixed list of voice-chat commands, one box each. Loading, storing and
// Save all walk it in box order: kCatalogue[0] is the first box of the first
// tab. Adding a command is one row here; everything else counts the rows.
//
// What the player sees (a tab's or a row's caption) is shown through
// tabCaption() and boxCaption(), in the player's language; what files hold
// (the section, the entry, the command) is never translated.
namespace talvane::commands {

// The settings file's section of each tab's entries; stored files rely on these exact names.
inline constexpr auto kTabSections =
    std::to_array<const char*>({"Statements", "Requests", "Commands", "Talk", "Global", "Class"});
// Shown on each tab.
inline constexpr auto kTabCaptions = std::to_array<const char*>({
    //: A tab of the main window, named for the kind of voice chats on it.
    QT_TRANSLATE_NOOP("Catalogue", "Statements"),
    QT_TRANSLATE_NOOP("Catalogue", "Requests"),
    QT_TRANSLATE_NOOP("Catalogue", "Commands"),
    QT_TRANSLATE_NOOP("Catalogue", "Talk"),
    QT_TRANSLATE_NOOP("Catalogue", "Global"),
    QT_TRANSLATE_NOOP("Catalogue", "Class"),
});
static_assert(kTabSections.size() == kTabCaptions.size(), "every tab has a section and a caption");
inline constexpr int kTabCount = int(kTabCaptions.size());

struct CatalogueRow {
    const char* caption; // shown beside the box, translated (boxCaption())
    int tab;             // index into kTabSections and kTabCaptions
    const char* entry;   // the settings entry; stored files rely on these exact names
    const char* command; // what Save binds the key to

    constexpr const char* section() const { return kTabSections[tab]; }
};

enum Tab { kStatements, kRequests, kCommands, kTalk, kGlobal, kClass };

// The entry names keep their historic spellings ("Disarm dynmite", "Taking
// Fire" without its "!"): settings files written by every earlier version use them.
// The Global tab binds the global form of each message, its "(Global)" caption's promise.
inline constexpr auto kCatalogue = [] {
    return std::to_array<CatalogueRow>({
        //: A voice chat the player puts on a key, shown beside its key box.
        {QT_TRANSLATE_NOOP("Catalogue", "Path Cleared"), kStatements, "Path Cleared",
         "vsay_team PathCleared"},
        {QT_TRANSLATE_NOOP("Catalogue", "Enemy Weak!"), kStatements, "Enemy Weak!", "vsay_team EnemyWeak"},
        {QT_TRANSLATE_NOOP("Catalogue", "All Clear"), kStatements, "All Clear", "vsay_team AllClear"},
        {QT_TRANSLATE_NOOP("Catalogue", "Incoming"), kStatements, "Incoming", "vsay_team Incoming"},
        {QT_TRANSLATE_NOOP("Catalogue", "Fire in the hole!"), kStatements, "Fire in the hole!",
         "vsay_team FireInTheHole"},
        {QT_TRANSLATE_NOOP("Catalogue", "I'm on defense"), kStatements, "I'm on defense",
         "vsay_team OnDefense"},
        {QT_TRANSLATE_NOOP("Catalogue", "I'm attacking"), kStatements, "I'm attacking",
         "vsay_team OnOffense"},
        {QT_TRANSLATE_NOOP("Catalogue", "Taking Fire!"), kStatements, "Taking Fire", "vsay_team TakingFire"},
        {QT_TRANSLATE_NOOP("Catalogue", "Medic!"), kRequests, "Medic!", "vsay_team Medic"},
        {QT_TRANSLATE_NOOP("Catalogue", "Ammo!"), kRequests, "Ammo!", "vsay_team NeedAmmo"},
        {QT_TRANSLATE_NOOP("Catalogue", "I need backup!"), kRequests, "I Need Backup!",
         "vsay_team NeedBackup"},
        {QT_TRANSLATE_NOOP("Catalogue", "Need a Engineer!"), kRequests, "Need a Engineer!",
         "vsay_team NeedEngineer"},
        {QT_TRANSLATE_NOOP("Catalogue", "Cover me!"), kRequests, "Cover me!", "vsay_team CoverMe"},
        {QT_TRANSLATE_NOOP("Catalogue", "Hold your Fire!"), kRequests, "Hold your fire!",
         "vsay_team HoldYourFire"},
        {QT_TRANSLATE_NOOP("Catalogue", "Where to!"), kRequests, "Where to!", "vsay_team WhereTo"},
        {QT_TRANSLATE_NOOP("Catalogue", "Follow me!"), kCommands, "Follow me!", "vsay_team FollowMe"},
        {QT_TRANSLATE_NOOP("Catalogue", "Let's Go!"), kCommands, "Let's Go!", "vsay_team LetsGo"},
        {QT_TRANSLATE_NOOP("Catalogue", "Move!"), kCommands, "Move!", "vsay_team Move"},
        {QT_TRANSLATE_NOOP("Catalogue", "Clear the path!"), kCommands, "Clear the path!",
         "vsay_team ClearPath"},
        {QT_TRANSLATE_NOOP("Catalogue", "Defend our objective"), kCommands, "Defend our objective",
         "vsay_team DefendObjective"},
        {QT_TRANSLATE_NOOP("Catalogue", "Disarm dynamite"), kCommands, "Disarm dynmite",
         "vsay_team DisarmDynamite"},
        {QT_TRANSLATE_NOOP("Catalogue", "Yes (Team)"), kTalk, "Yes", "vsay_team Affirmative"},
        {QT_TRANSLATE_NOOP("Catalogue", "No (Team)"), kTalk, "No", "vsay_team Negative"},
        {QT_TRANSLATE_NOOP("Catalogue", "Thanks"), kTalk, "Thanks", "vsay_team Thanks"},
        {QT_TRANSLATE_NOOP("Catalogue", "You're Welcome"), kTalk, "You're Welcome", "vsay_team Welcome"},
        {QT_TRANSLATE_NOOP("Catalogue", "Sorry"), kTalk, "Sorry", "vsay_team Sorry"},
        {QT_TRANSLATE_NOOP("Catalogue", "Yes (Global)"), kGlobal, "Yes", "vsay Affirmative"},
        {QT_TRANSLATE_NOOP("Catalogue", "No (Global)"), kGlobal, "No", "vsay Negative"},
        {QT_TRANSLATE_NOOP("Catalogue", "Enemy Weak (Global)"), kGlobal, "Enemy Weak", "vsay EnemyWeak"},
        {QT_TRANSLATE_NOOP("Catalogue", "Hi"), kGlobal, "Hi", "vsay Hi"},
        {QT_TRANSLATE_NOOP("Catalogue", "Bye"), kGlobal, "Bye", "vsay Bye"},
        {QT_TRANSLATE_NOOP("Catalogue", "Great Shot!"), kGlobal, "Great Shot!", "vsay GreatShot"},
        {QT_TRANSLATE_NOOP("Catalogue", "Cheer/Celebrate"), kGlobal, "Cheer", "vsay Cheer"},
        {QT_TRANSLATE_NOOP("Catalogue", "Thanks"), kGlobal, "Thanks", "vsay Thanks"},
        {QT_TRANSLATE_NOOP("Catalogue", "Welcome"), kGlobal, "Welcome", "vsay Welcome"},
        {QT_TRANSLATE_NOOP("Catalogue", "Oops"), kGlobal, "Oops", "vsay Oops"},
        {QT_TRANSLATE_NOOP("Catalogue", "Sorry"), kGlobal, "Sorry", "vsay Sorry"},
        {QT_TRANSLATE_NOOP("Catalogue", "Hold Fire"), kGlobal, "Hold Fire", "vsay HoldYourFire"},
        {QT_TRANSLATE_NOOP("Catalogue", "Good Game"), kGlobal, "Good Game", "vsay GoodGame"},
        // The game's own quick-message menu sends the one that fits the player's
        // class; no console command does that, so each of these names its class.
        {QT_TRANSLATE_NOOP("Catalogue", "I'm a Soldier"), kClass, "I'm a Soldier", "vsay_team IamSoldier"},
        {QT_TRANSLATE_NOOP("Catalogue", "I'm a Medic"), kClass, "I'm a Medic", "vsay_team IamMedic"},
        {QT_TRANSLATE_NOOP("Catalogue", "I'm an Engineer"), kClass, "I'm an Engineer",
         "vsay_team IamEngineer"},
        {QT_TRANSLATE_NOOP("Catalogue", "I'm a Lieutenant"), kClass, "I'm a Lieutenant",
         "vsay_team IamLieutenant"},
    });
}();

// How many boxes the main window has: one per row.
inline constexpr int kBoxCount = int(kCatalogue.size());

// The first box of a tab, and how many boxes stand on it.
constexpr int firstBoxOf(int tab) {
    int box = 0;
    while (box < kBoxCount && kCatalogue[box].tab < tab)
        ++box;
    return box;
}

constexpr int boxCountOf(int tab) {
    int count = 0;
    for (const CatalogueRow& row : kCatalogue)
        count += row.tab == tab ? 1 : 0;
    return count;
}

// A tab's boxes stand together and the tabs follow in order, each with a box:
// the main window lays a tab out from its first box and its count.
constexpr bool tabsInOrder() {
    int previous = 0;
    for (const CatalogueRow& row : kCatalogue) {
        if (row.tab < previous || row.tab > previous + 1 || row.tab >= kTabCount)
            return false;
        previous = row.tab;
    }
    return kCatalogue.front().tab == 0 && previous == kTabCount - 1;
}
static_assert(tabsInOrder(), "each tab's rows stand together, tabs in order, every tab with a row");

// A tab's caption and a box's caption as the player sees them.
inline QString tabCaption(int tab) {
    return QCoreApplication::translate("Catalogue", kTabCaptions[tab]);
}
inline QString boxCaption(int box) {
    return QCoreApplication::translate("Catalogue", kCatalogue[box].caption);
}

} // namespace talvane::commands
