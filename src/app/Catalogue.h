#pragma once

#include <array>

// The fixed list of the 39 voice-chat commands. Loading, storing and Save all
// walk it in box order, Text1 to Text39.
namespace talvane {

struct CatalogueRow {
    const char* caption; // shown beside the box
    const char* section; // the tab, which is also the settings file's section
    const char* entry;   // the settings entry; stored files rely on these exact names
    const char* command; // what Save binds the key to
};

inline constexpr int kBoxCount = 39;
inline constexpr std::array<const char*, 5> kTabCaptions = {"Statements", "Requests", "Commands", "Talk",
                                                            "Global"};

extern const std::array<CatalogueRow, kBoxCount> kCatalogue; // kCatalogue[0] is Text1

// The tab (0-4) a box (0-38) stands on.
int tabOfBox(int box);

} // namespace talvane
