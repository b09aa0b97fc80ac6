/*
 * Holds the table that ties each box to its caption, its place in the settings file and its game
 * command, and finds the tab a box stands on. The row index is the box number, so moving a row
 * moves its command to another box. Section and entry together identify a stored key: "Yes", "No",
 * "Thanks" and "Sorry" each occur under both Talk and Global. The section also has to equal a tab
 * caption, because the tab is found by comparing the two texts.
 */
#include "Catalogue.h"

#include <cstring>

namespace talvane {

// The entry names keep their historic spellings ("Disarm dynmite", "Taking
// Fire" without its "!"): settings files written by every earlier version use them.
// The Global tab binds the global form of each message, its "(Global)" caption's promise.
const std::array<CatalogueRow, kBoxCount> kCatalogue = {{
    {"Path Cleared", "Statements", "Path Cleared", "vsay_team PathCleared"},
    {"Enemy Weak!", "Statements", "Enemy Weak!", "vsay_team EnemyWeak"},
    {"All Clear", "Statements", "All Clear", "vsay_team AllClear"},
    {"Incoming", "Statements", "Incoming", "vsay_team Incoming"},
    {"Fire in the hole!", "Statements", "Fire in the hole!", "vsay_team FireInTheHole"},
    {"I'm on defense", "Statements", "I'm on defense", "vsay_team OnDefense"},
    {"I'm attacking", "Statements", "I'm attacking", "vsay_team OnOffense"},
    {"Taking Fire!", "Statements", "Taking Fire", "vsay_team TakingFire"},
    {"Medic!", "Requests", "Medic!", "vsay_team Medic"},
    {"Ammo!", "Requests", "Ammo!", "vsay_team NeedAmmo"},
    {"I need backup!", "Requests", "I Need Backup!", "vsay_team NeedBackup"},
    {"Need a Engineer!", "Requests", "Need a Engineer!", "vsay_team NeedEngineer"},
    {"Cover me!", "Requests", "Cover me!", "vsay_team CoverMe"},
    {"Hold your Fire!", "Requests", "Hold your fire!", "vsay_team HoldYourFire"},
    {"Where to!", "Requests", "Where to!", "vsay_team WhereTo"},
    {"Follow me!", "Commands", "Follow me!", "vsay_team FollowMe"},
    {"Let's Go!", "Commands", "Let's Go!", "vsay_team LetsGo"},
    {"Move!", "Commands", "Move!", "vsay_team Move"},
    {"Clear the path!", "Commands", "Clear the path!", "vsay_team ClearPath"},
    {"Defend our objective", "Commands", "Defend our objective", "vsay_team DefendObjective"},
    {"Disarm dynamite", "Commands", "Disarm dynmite", "vsay_team DisarmDynamite"},
    {"Yes (Team)", "Talk", "Yes", "vsay_team Affirmative"},
    {"No (Team)", "Talk", "No", "vsay_team Negative"},
    {"Thanks", "Talk", "Thanks", "vsay_team Thanks"},
    {"You're Welcome", "Talk", "You're Welcome", "vsay_team Welcome"},
    {"Sorry", "Talk", "Sorry", "vsay_team Sorry"},
    {"Yes (Global)", "Global", "Yes", "vsay Affirmative"},
    {"No (Global)", "Global", "No", "vsay Negative"},
    {"Enemy Weak (Global)", "Global", "Enemy Weak", "vsay EnemyWeak"},
    {"Hi", "Global", "Hi", "vsay Hi"},
    {"Bye", "Global", "Bye", "vsay Bye"},
    {"Great Shot!", "Global", "Great Shot!", "vsay GreatShot"},
    {"Cheer/Celebrate", "Global", "Cheer", "vsay Cheer"},
    {"Thanks", "Global", "Thanks", "vsay Thanks"},
    {"Welcome", "Global", "Welcome", "vsay Welcome"},
    {"Oops", "Global", "Oops", "vsay Oops"},
    {"Sorry", "Global", "Sorry", "vsay Sorry"},
    {"Hold Fire", "Global", "Hold Fire", "vsay HoldYourFire"},
    {"Good Game", "Global", "Good Game", "vsay GoodGame"},
}};

// The box indexes the table unchecked, so it must be 0 to 38. Box 21, for example, has the section
// "Talk", which matches the fourth caption and gives tab 3.
int tabOfBox(int box) {
    for (int tab = 0; tab < int(kTabCaptions.size()); ++tab)
        if (std::strcmp(kCatalogue[box].section, kTabCaptions[tab]) == 0)
            return tab;
    // Not reached while each section in the table is spelled like one of the captions. A new row
    // with a misspelled section would land on the first tab without any error.
    return 0;
}

} // namespace talvane
