/*
 * Gives each tracking event a constant whose text equals its own identifier, for use with
 * SDKMgr::Track. The odd spellings are part of the text that is sent, so correcting one would
 * start a new event and break the series under the old name. The constants are plain char
 * pointers: Track turns them into a std::string, and comparing two with == compares addresses, not
 * text.
 */
#pragma once

namespace HXGame {

/// The names of the game's tracking events.
struct SDKEventConfig {
  // The app.
  static constexpr auto App_open = "App_open";
  static constexpr auto App_open_suc = "App_open_suc";
  static constexpr auto Game_end = "Game_end";

  // Levels.
  static constexpr auto Game_start = "Game_start";
  static constexpr auto Game_start_suc = "Game_start_suc";
  // GameMgr::NextLevel sends this before it saves the next level; the name itself carries no level
  // number.
  static constexpr auto Game_Play_level = "Game_Play_level";
  static constexpr auto Game_Play_Fail_level = "Game_Play_Fail_level";
  static constexpr auto Level_ad_finish_succes = "Level_ad_finish_succes";
  static constexpr auto Level_ad_finish_fail = "Level_ad_finish_fail";

  // The props.
  static constexpr auto Jumpover__props_click = "Jumpover__props_click";
  // Three of the six jump-over names have a double underscore after Jumpover, and this one does
  // not, so a name cannot be built from a prop's prefix and a shared suffix.
  static constexpr auto Jumpover_props_use = "Jumpover_props_use";
  static constexpr auto Jumpover_ad_finish_succes = "Jumpover_ad_finish_succes";
  static constexpr auto Jumpover__props_suc = "Jumpover__props_suc";
  static constexpr auto Jumpover_ad_finish_fail = "Jumpover_ad_finish_fail";
  static constexpr auto Jumpover__props_failed = "Jumpover__props_failed";
  // Refresh, Boom and Prompt share one pattern: click, use, then a pair for the ad's end and a
  // pair for the prop, with a success and a failure in each.
  static constexpr auto Refresh_props_click = "Refresh_props_click";
  static constexpr auto Refresh_props_use = "Refresh_props_use";
  static constexpr auto Refresh_ad_finish_succes = "Refresh_ad_finish_succes";
  static constexpr auto Refresh_props_suc = "Refresh_props_suc";
  static constexpr auto Refresh_ad_finish_fail = "Refresh_ad_finish_fail";
  static constexpr auto Refresh_props_failed = "Refresh_props_failed";
  static constexpr auto Boom_props_click = "Boom_props_click";
  static constexpr auto Boom_props_use = "Boom_props_use";
  static constexpr auto Boom_ad_finish_succes = "Boom_ad_finish_succes";
  static constexpr auto Boom_props_suc = "Boom_props_suc";
  static constexpr auto Boom_ad_finish_fail = "Boom_ad_finish_fail";
  static constexpr auto Boom_props_failed = "Boom_props_failed";
  static constexpr auto Prompt_props_click = "Prompt_props_click";
  static constexpr auto Prompt_props_use = "Prompt_props_use";
  static constexpr auto Prompt_ad_finish_succes = "Prompt_ad_finish_succes";
  static constexpr auto Prompt_props_suc = "Prompt_props_suc";
  static constexpr auto Prompt_ad_finish_fail = "Prompt_ad_finish_fail";
  static constexpr auto Prompt_props_failed = "Prompt_props_failed";

  // The revive pop-up.
  static constexpr auto Failed_restart_click = "Failed_restart_click";
  // Failed at the front names the pop-up and failed at the end the outcome, so Failed_restart_suc
  // is a success.
  static constexpr auto Failed_ad_finish_succes = "Failed_ad_finish_succes";
  static constexpr auto Failed_restart_suc = "Failed_restart_suc";
  static constexpr auto Failed_ad_finish_fail = "Failed_ad_finish_fail";
  static constexpr auto Failed_restart_failed = "Failed_restart_failed";
  static constexpr auto Failed_giveup = "Failed_giveup";

  // Known to the analytics, but sent by nothing.
  static constexpr auto Game_box_show = "Game_box_show";
  // This name and the next begin with Gmes, unlike the other box events.
  static constexpr auto Gmes_box_succes = "Gmes_box_succes";
  static constexpr auto Gmes_box_ad_finish_fail = "Gmes_box_ad_finish_fail";
  static constexpr auto Game_box_ad_finish_succes = "Game_box_ad_finish_succes";
  static constexpr auto Game_box_nothanks = "Game_box_nothanks";
  static constexpr auto Game_box_click = "Game_box_click";
  static constexpr auto Set_continue = "Set_continue";
  static constexpr auto Set_double = "Set_double";
  static constexpr auto Suspend_restart = "Suspend_restart";
  static constexpr auto Suspend_game_continue = "Suspend_game_continue";
  static constexpr auto Function_suspend = "Function_suspend";
};

}  // namespace HXGame
