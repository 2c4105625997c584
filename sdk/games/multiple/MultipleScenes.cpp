/*
 * Opens the games that a round names in its extensions, and closes them again by game code. Open
 * looks each name up in kGames by its prefix, checks for pop-ups in the way, builds a data source
 * with that game's ad placements and calls the row's open function. Those functions differ in when
 * and how they track the touch-off. The data source carries the scene's name, but its callbacks
 * answer with the game code that was given to Open.
 */
#include "sdk/games/multiple/MultipleScenes.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "sdk/games/card/CardGameController.h"
#include "sdk/games/pickone/PickOneGameController.h"
#include "sdk/games/scratch/ScratchGameController.h"
#include "sdk/games/shared/BoxGameController.h"
#include "sdk/games/shared/RoundRules.h"
#include "sdk/games/slot/GameSlotController.h"
#include "sdk/games/wheel/GameWheelController.h"

namespace Quobin::SDK::MultipleScenes {

using namespace engine;

namespace {

using namespace AdScene;

// One row of the dispatch table. Open calls the row's function without a null check, so a new row
// must set it.
struct SceneGame {
  /// What the scene's name begins with.
  std::string_view prefix;
  // When false, the scene's name is lowered before the comparison, so the prefix must be in lower
  // case: "Slot_1" matches "slot".
  bool matchCase = false;
  /// The game's own window, which is in its way too.
  std::string_view view{};
  /// The placements of the video, the doubling, the interstitial and the banner.
  std::array<const char*, 4> ads;
  /// Shows the game, and tracks the touch-off.
  void (*open)(const DataSourcePtr&, const Adv&, const ViewDelegarePtr&);
  /// Whether its touch-off events carry a "result".
  bool tracksResult = true;
};

void TrackShown() { AppsFlyerEventTracker::Track(kGate.touchOff, {"result", 1}); }

template <class Controller>
void OpenGame(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp) {
  Global::GetController<Controller>()->Show(source, adv, viewImp);
  TrackShown();
}

// The settings and event names must be in place before the box is shown. OnShow is reported from
// here, after Show has returned.
void OpenBox(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp) {
  BoxGameModel::Inst().RecordSettings(source->GetGameCode(), adv);
  RoundRules::NameBoxEvents(*source, "complex");
  OpenGame<BoxGameController>(source, adv, viewImp);
  viewImp->OnShow();
}

// Unlike in OpenGame, the event goes out before the game is shown.
void OpenCard(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp) {
  TrackShown();
  Global::GetController<CardGameController>()->Show(source, adv, viewImp);
}

// The event carries no "result", in line with the row's tracksResult, which leaves it out of the
// conflict event too.
void OpenScratchCard(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp) {
  Global::GetController<ScratchGameController>()->Show(source, adv, viewImp);
  AppsFlyerEventTracker::Track(kGate.touchOff);
}

// The first matching row wins. No prefix here begins another, so the order has no effect; a new
// prefix that overlaps one would make it matter.
constexpr std::array<SceneGame, 6> kGames{{
    {.prefix = "daverevi__Auto",
     .matchCase = true,
     .ads = {AUTO_VIDEO, AUTO_DOUBLE, AUTO_INS, AUTO_BANNER},
     .open = &OpenBox},
    {.prefix = "daverevi__pickone",
     .view = "PickOneGameView",
     .ads = {PICKONE_VIDEO, PICKONE_DOUBLE, PICKONE_INS, PICKONE_BANNER},
     .open = &OpenGame<PickOneGameController>},
    {.prefix = "daverevi__card",
     .view = "CardGameView",
     .ads = {CARD_VIDEO, CARD_DOUBLE, CARD_INS, CARD_BANNER},
     .open = &OpenCard},
    {.prefix = "scratch",
     .view = "ScratchGameView",
     .ads = {SCRATCH_VIDEO, SCRATCH_DOUBLE, SCRATCH_INS, SCRATCH_BANNER},
     .open = &OpenScratchCard,
     .tracksResult = false},
    {.prefix = "slot",
     .view = "GameSlotView",
     .ads = {SLOT_VIDEO, SLOT_DOUBLE, SLOT_INS, SLOT_BANNER},
     .open = &OpenGame<GameSlotController>},
    {.prefix = "roulette",
     .view = "GameWheelView",
     .ads = {TURNTABLE_VIDEO, TURNTABLE_DOUBLE, TURNTABLE_INS, TURNTABLE_BANNER},
     .open = &OpenGame<GameWheelController>},
}};

// Returns null if no prefix fits. The pointer leads into the constant table, so it stays valid.
const SceneGame* GameOf(const std::string& scene) {
  std::string lowered = scene;
  // tolower needs a value in the range of unsigned char, and a plain char may be negative.
  for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const auto game = std::ranges::find_if(
      kGames, [&](const SceneGame& each) { return (each.matchCase ? scene : lowered).starts_with(each.prefix); });
  return game == kGames.end() ? nullptr : &*game;
}

DataSourcePtr SourceFor(const SceneGame& game, const std::string& scene, const std::string& gameCode) {
  const auto [video, doubling, interstitial, banner] = game.ads;
  const auto source = std::make_shared<BIDataSource>(scene, video, doubling, interstitial, banner);
  // The code is captured by value, because the source can outlive this call.
  const BIDataSource::CallBack code = [gameCode] { return gameCode; };
  source->AddVideoCallBack(code);
  source->AddDoubleCallBack(code);
  source->AddInsCallBack(code);
  source->AddBannCallBack(code);
  source->AddGameCodeCallBack(code);
  source->multiple_settle_uidisplay = EnumName(eventGameTrack::multiple_settleui_uidisplay);
  source->multiple_settle_double_uidisplay = EnumName(eventGameTrack::multiple_settleui_double_uidisplay);
  return source;
}

}  // namespace

void Open(const std::string& gameCode, const Adv& adv, const ViewDelegarePtr& viewImp) {
  // A name without a game is tracked and skipped, but a conflict ends the loop. For "foo_1" and
  // then "slot_1", the first is tracked as unmatched and the slot game is still tried.
  for (const auto& [scene, record] : adv.extensions.Members()) {
    const SceneGame* game = GameOf(scene);
    if (!game) {
      AppsFlyerEventTracker::Track(kGate.touchOff, {"result", 0, "reason", "没有匹配的场景"});
      continue;
    }
    // Checked afresh for each name, after the games of earlier names have been opened.
    if (RoundRules::HasConflict("MultipleGameController", ColorType::Multile, game->view)) {
      TrackArgs values = game->tracksResult ? TrackArgs{"result", 0} : TrackArgs();
      AppsFlyerEventTracker::Track(kGate.touchOff, values.Add("reason", RoundRules::kConflict));
      return viewImp->OnFailed(ResultType::UIAbstacle);
    }
    game->open(SourceFor(*game, scene, gameCode), adv, viewImp);
  }
}

// A game that joins kGames with a controller of its own needs a line here as well, or its window
// would stay open.
void Remove(eGameCode gameCode) {
  Global::GetController<BoxGameController>()->Remove(gameCode);
  Global::GetController<PickOneGameController>()->Remove(gameCode);
  Global::GetController<CardGameController>()->Remove(gameCode);
  Global::GetController<GameSlotController>()->Remove(gameCode);
  Global::GetController<ScratchGameController>()->Remove(gameCode);
  Global::GetController<GameWheelController>()->Remove(gameCode);
}

}  // namespace Quobin::SDK::MultipleScenes
