// Every key the game asks the language files for, from code and from the translated
// texts the scenes place. When you use a new key, add it here and to every file in
// assets/Languages: a test loads each shipped file and fails on any key missing.
#pragma once

#include <array>
#include <string_view>

namespace fs {

inline constexpr auto kTextKeys = std::to_array<std::string_view>({
    // Food names of the catalogue, and the label of a burnt food.
    "food_tomato",
    "food_potato",
    "food_mushroom",
    "food_cabbage",
    "food_chickenleg",
    "food_chickenwing",
    "food_beef",
    "food_pork",
    "food_sausages",
    "food_meatballs",
    "food_egg",
    "food_cheese",
    "food_fish",
    "food_shrimp",
    "food_bread",
    "food_burnt",
    // Main menu.
    "menu_new_game",
    "menu_scores",
    "menu_exit",
    "menu_rate",
    "menu_more_apps",
    "menu_sound_on",
    "menu_sound_off",
    // Mode choice.
    "mode_title",
    "mode_classic",
    "mode_relaxed",
    "mode_adventure",
    "mode_classic_about",
    "mode_relaxed_about",
    "mode_adventure_about",
    "mode_back",
    // Pause panel.
    "pause_title",
    "pause_resume",
    "pause_quit",
    "pause_quit_prompt",
    "pause_quit_leave",
    "pause_quit_stay",
    // End of game panel.
    "end_game_over",
    "end_orders",
    "end_satisfaction",
    "end_score",
    "end_replay",
    "end_quit",
    "end_enter_name",
    // Name entry panel.
    "name_title",
    "name_submit",
    "name_cancel",
    "name_placeholder",
    "name_saved",
    // Score lists.
    "scores_classic",
    "scores_adventure",
    "scores_back",
    // The platform's own leaderboard, where the platform has one.
    "scores_leaderboard",
    // Pan shop; the buy and upgrade labels get a line break and the price after them.
    "shop_buy",
    "shop_upgrade",
    "shop_title",
    "shop_close",
    "shop_price",
    "shop_credit",
    "shop_confirm_prompt",
    "shop_confirm",
    "shop_cancel",
    "shop_open", // the kitchen's shop button
    // What an entry's pan fries at and what the purchase gives; {0}, {1}, {2} are filled
    // in (slot number, speeds, price).
    "shop_speed_new",
    "shop_speed_next",
    "shop_speed_top",
    "shop_confirm_buy",
    "shop_confirm_upgrade",
    // The desktop's advert: a card of our own between games.
    "ads_thanks",
    "ads_own_card",
    "ads_tap_to_close",
    // Tutorial panels and their buttons.
    "tut_plate",
    "tut_pantry",
    "tut_pantry2",
    "tut_oven",
    "tut_oven2",
    "tut_ending",
    "tut_intro",
    "tut_pan",
    "tut_shop",
    "tut_in_shop",
    "tut_continue",
    "tut_skip",
    // The helper chef's screen as the scene builds it.
    "chef_title",
    "chef_prompt",
    "chef_remove",
    "chef_close",
    // Hints shown near a food whose throw the kitchen refused.
    "hint_burnt",
    "hint_not_ready",
    "hint_needs_frying",
    "hint_not_required",
    "hint_pan_taken",
    "hint_no_frying",
    "hint_no_pan",
    // Captions of the counters at the top of the kitchen.
    "hud_served",
    "hud_next_order",
    "rail_full_title",
    "rail_full_next",
    "hud_credit",
    // The main menu's way to the social kit.
    "social_menu_rate",
    "social_menu_share",
    "social_share_copied",
    // Settings screen, and its button in the main menu.
    "settings_open",
    "settings_title",
    "settings_music",
    "settings_effects",
    "settings_ui_scale",
    "settings_fullscreen",
    "settings_reduced_motion",
    "settings_on",
    "settings_off",
    "settings_back",
});

} // namespace fs
