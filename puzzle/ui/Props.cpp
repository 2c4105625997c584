/*
 * Describes each prop by a row of member pointers and names, so that callers can treat them alike
 * without branching on the id. `Stock` and `Add` apply a row's getter and setter to the
 * `GameDataMgr` singleton.
 */
#include "puzzle/ui/Props.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/sdkbridge/SDKEventConfig.h"

namespace HXGame {

using Event = SDKEventConfig;

// The event names fill an unnamed struct by position: click, use, adSuccess, success, adFailure,
// failure. Ids must stay 1 to 4, because `PassView` uses `id - 1` as an index into four slots.
const std::array<Prop, 4> kProps{{
    {kJumpOverProp,
     &GameDataMgr::GetJump,
     &GameDataMgr::SetJump,
     &GameMgr::NextLevel,
     "prop_jumpover",
     {Event::Jumpover__props_click, Event::Jumpover_props_use, Event::Jumpover_ad_finish_succes,
      Event::Jumpover__props_suc, Event::Jumpover_ad_finish_fail, Event::Jumpover__props_failed}},
    {kRefreshProp,
     &GameDataMgr::GetRefresh,
     &GameDataMgr::SetRefresh,
     &GameMgr::ReFreshBoard,
     "prop_refresh",
     {Event::Refresh_props_click, Event::Refresh_props_use, Event::Refresh_ad_finish_succes, Event::Refresh_props_suc,
      Event::Refresh_ad_finish_fail, Event::Refresh_props_failed}},
    {kBoomProp,
     &GameDataMgr::GetBoom,
     &GameDataMgr::SetBoom,
     &GameMgr::BoomProp,
     "prop_boom",
     {Event::Boom_props_click, Event::Boom_props_use, Event::Boom_ad_finish_succes, Event::Boom_props_suc,
      Event::Boom_ad_finish_fail, Event::Boom_props_failed}},
    {kPromptProp,
     &GameDataMgr::GetPrompt,
     &GameDataMgr::SetPrompt,
     &GameMgr::PromptProp,
     "prop_prompt",
     {Event::Prompt_props_click, Event::Prompt_props_use, Event::Prompt_ad_finish_succes, Event::Prompt_props_suc,
      Event::Prompt_ad_finish_fail, Event::Prompt_props_failed}},
}};

int Prop::Stock() const { return (GameDataMgr::Ins().*getStock)(); }

void Prop::Add(int amount) const {
  // The sum is made in 64 bits, so a full stock plus 1 stays at the maximum instead of
  // overflowing; a stock of 2 with -5 ends at 0.
  const auto stock = std::clamp<std::int64_t>(std::int64_t{Stock()} + amount, 0, std::numeric_limits<int>::max());
  (GameDataMgr::Ins().*setStock)(static_cast<int>(stock));
}

const Prop* FindProp(int id) {
  const auto found = std::ranges::find(kProps, id, &Prop::id);
  return found == kProps.end() ? nullptr : &*found;
}

}  // namespace HXGame
