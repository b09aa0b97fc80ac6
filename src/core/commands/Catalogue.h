#pragma once

#include <array>

// The fixed list of voice-chat commands, one box each. Loading, storing and
// Save all walk it in box order: kCatalogue[0] is the first box of the first
// tab. Adding a command is one row here; everything else counts the rows.
namespace talvane::commands {

inline constexpr auto kTabCaptions =
    std::to_array<const char*>({"Statements", "Requests", "Commands", "Talk", "Global", "Class"});
inline constexpr int kTabCount = int(kTabCaptions.size());

struct CatalogueRow {
    const char* caption; // shown beside the box
    int tab;             // index into kTabCaptions; the tab's caption is the settings file's section
    const char* entry;   // the settings entry; stored files rely on these exact names
    const char* command; // what Save binds the key to

    constexpr const char* section() const { return kTabCaptions[tab]; }
};

enum Tab { kStatements, kRequests, kCommands, kTalk, kGlobal, kClass };

// The entry names keep their historic spellings ("Disarm dynmite", "Taking
// Fire" without its "!"): settings files written by every earlier version use them.
// The Global tab binds the global form of each message, its "(Global)" caption's promise.
inline constexpr auto kCatalogue = [] {
    return std::to_array<CatalogueRow>({
        {"Path Cleared", kStatements, "Path Cleared", "vsay_team PathCleared"},
        {"Enemy Weak!", kStatements, "Enemy Weak!", "vsay_team EnemyWeak"},
        {"All Clear", kStatements, "All Clear", "vsay_team AllClear"},
        {"Incoming", kStatements, "Incoming", "vsay_team Incoming"},
        {"Fire in the hole!", kStatements, "Fire in the hole!", "vsay_team FireInTheHole"},
        {"I'm on defense", kStatements, "I'm on defense", "vsay_team OnDefense"},
        {"I'm attacking", kStatements, "I'm attacking", "vsay_team OnOffense"},
        {"Taking Fire!", kStatements, "Taking Fire", "vsay_team TakingFire"},
        {"Medic!", kRequests, "Medic!", "vsay_team Medic"},
        {"Ammo!", kRequests, "Ammo!", "vsay_team NeedAmmo"},
        {"I need backup!", kRequests, "I Need Backup!", "vsay_team NeedBackup"},
        {"Need a Engineer!", kRequests, "Need a Engineer!", "vsay_team NeedEngineer"},
        {"Cover me!", kRequests, "Cover me!", "vsay_team CoverMe"},
        {"Hold your Fire!", kRequests, "Hold your fire!", "vsay_team HoldYourFire"},
        {"Where to!", kRequests, "Where to!", "vsay_team WhereTo"},
        {"Follow me!", kCommands, "Follow me!", "vsay_team FollowMe"},
        {"Let's Go!", kCommands, "Let's Go!", "vsay_team LetsGo"},
        {"Move!", kCommands, "Move!", "vsay_team Move"},
        {"Clear the path!", kCommands, "Clear the path!", "vsay_team ClearPath"},
        {"Defend our objective", kCommands, "Defend our objective", "vsay_team DefendObjective"},
        {"Disarm dynamite", kCommands, "Disarm dynmite", "vsay_team DisarmDynamite"},
        {"Yes (Team)", kTalk, "Yes", "vsay_team Affirmative"},
        {"No (Team)", kTalk, "No", "vsay_team Negative"},
        {"Thanks", kTalk, "Thanks", "vsay_team Thanks"},
        {"You're Welcome", kTalk, "You're Welcome", "vsay_team Welcome"},
        {"Sorry", kTalk, "Sorry", "vsay_team Sorry"},
        {"Yes (Global)", kGlobal, "Yes", "vsay Affirmative"},
        {"No (Global)", kGlobal, "No", "vsay Negative"},
        {"Enemy Weak (Global)", kGlobal, "Enemy Weak", "vsay EnemyWeak"},
        {"Hi", kGlobal, "Hi", "vsay Hi"},
        {"Bye", kGlobal, "Bye", "vsay Bye"},
        {"Great Shot!", kGlobal, "Great Shot!", "vsay GreatShot"},
        {"Cheer/Celebrate", kGlobal, "Cheer", "vsay Cheer"},
        {"Thanks", kGlobal, "Thanks", "vsay Thanks"},
        {"Welcome", kGlobal, "Welcome", "vsay Welcome"},
        {"Oops", kGlobal, "Oops", "vsay Oops"},
        {"Sorry", kGlobal, "Sorry", "vsay Sorry"},
        {"Hold Fire", kGlobal, "Hold Fire", "vsay HoldYourFire"},
        {"Good Game", kGlobal, "Good Game", "vsay GoodGame"},
        // The game's own quick-message menu sends the one that fits the player's
        // class; no console command does that, so each of these names its class.
        {"I'm a Soldier", kClass, "I'm a Soldier", "vsay_team IamSoldier"},
        {"I'm a Medic", kClass, "I'm a Medic", "vsay_team IamMedic"},
        {"I'm an Engineer", kClass, "I'm an Engineer", "vsay_team IamEngineer"},
        {"I'm a Lieutenant", kClass, "I'm a Lieutenant", "vsay_team IamLieutenant"},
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

} // namespace talvane::commands
