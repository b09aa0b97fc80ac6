#pragma once

#include <array>

// The fixed list of the 39 voice-chat commands. Loading, storing and Save all
// walk it in box order: kCatalogue[0] is the first box of the first tab.
namespace talvane {

inline constexpr std::array<const char*, 5> kTabCaptions = {"Statements", "Requests", "Commands", "Talk",
                                                            "Global"};
inline constexpr int kTabCount = int(kTabCaptions.size());

struct CatalogueRow {
    const char* caption; // shown beside the box
    int tab;             // index into kTabCaptions; the tab's caption is the settings file's section
    const char* entry;   // the settings entry; stored files rely on these exact names
    const char* command; // what Save binds the key to

    const char* section() const { return kTabCaptions[tab]; }
};

inline constexpr int kBoxCount = 39;
extern const std::array<CatalogueRow, kBoxCount> kCatalogue;

// The first box (0-38) of a tab, and how many boxes stand on it.
int firstBoxOf(int tab);
int boxCountOf(int tab);

} // namespace talvane
