#include "gui/system/XkbLayout.h"

#include <memory>

namespace talvane {

namespace {

// A dead key types nothing by itself; the game sees it by the accent it
// stands for, in its spacing form.
layouts::LayoutKey deadKey(xkb_keysym_t sym) {
    switch (sym) {
    case XKB_KEY_dead_circumflex:
        return {U'^', true};
    case XKB_KEY_dead_acute:
        return {U'\u00b4', true};
    case XKB_KEY_dead_grave:
        return {U'`', true};
    case XKB_KEY_dead_diaeresis:
        return {U'\u00a8', true};
    case XKB_KEY_dead_tilde:
        return {U'~', true};
    default:
        return {0, true};
    }
}

bool isDead(xkb_keysym_t sym) {
    // XKB numbers all its dead keys in one block.
    return sym >= XKB_KEY_dead_grave && sym <= XKB_KEY_dead_longsolidusoverlay;
}

// What the key types at one level: its character, or a dead key's spacing form.
layouts::LayoutKey symbolAt(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout,
                            xkb_level_index_t level) {
    const xkb_keysym_t* syms = nullptr;
    // A key with several symbols on one level types none of them alone.
    if (xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &syms) != 1)
        return {};
    if (isDead(syms[0]))
        return deadKey(syms[0]);
    return {xkb_keysym_to_utf32(syms[0]), false};
}

// The key without modifiers, and with Shift alone: the key's type says which
// level Shift selects (level 1 for most keys; none for a key of one level).
layouts::LayoutKey keyAt(xkb_keymap* keymap, xkb_state* shifted, xkb_keycode_t key,
                         xkb_layout_index_t layout) {
    layouts::LayoutKey result = symbolAt(keymap, key, layout, 0);
    const xkb_level_index_t shiftLevel = xkb_state_key_get_level(shifted, key, layout);
    if (shiftLevel != XKB_LEVEL_INVALID && shiftLevel != 0)
        result.shifted = symbolAt(keymap, key, layout, shiftLevel).character;
    return result;
}

} // namespace

layouts::PlayerLayout layoutFromXkb(xkb_keymap* keymap, xkb_layout_index_t layout) {
    if (!keymap || layout >= xkb_keymap_num_layouts(keymap))
        return layouts::usLayout();
    // A state of our own with Shift held in this layout, whatever the keyboard holds now.
    const std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> shifted(xkb_state_new(keymap),
                                                                         &xkb_state_unref);
    const xkb_mod_index_t shift = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
    if (!shifted || shift == XKB_MOD_INVALID)
        return layouts::usLayout();
    xkb_state_update_mask(shifted.get(), xkb_mod_mask_t(1) << shift, 0, 0, 0, 0, layout);
    layouts::PlayerLayout result;
    for (int place = 0; place < layouts::kPlaceCount; ++place) {
        // XKB numbers a key by its evdev code plus 8, as the X server does.
        const xkb_keycode_t key = xkb_keycode_t(layouts::kKeyPlaces[place].code + 8);
        result.keys[place] = keyAt(keymap, shifted.get(), key, layout);
    }
    if (const char* name = xkb_keymap_layout_get_name(keymap, layout))
        result.id = QString::fromUtf8(name);
    return result;
}

layouts::PlayerLayout layoutFromXkbNames(const xkb_rule_names& names, xkb_layout_index_t layout) {
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), &xkb_context_unref);
    if (!context)
        return layouts::usLayout();
    // Unknown names are not the player's fault to hear about on the terminal.
    xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS), &xkb_keymap_unref);
    return layoutFromXkb(keymap.get(), layout);
}

} // namespace talvane
