/*
 * Runs the bar of reward icons. It stays hidden from `OnCreate` until `InitView` finds both start
 * flags set, then `ResetIconPos` hands out markers from left-over index to index through `Place`.
 * `ShowNew` later lets `NewFunctionView` present a mini-game and places its icon at the next
 * marker when it lands. `m_IconIndex` is the state they share: it names the next free marker, so
 * the order of the `Place` calls is the order of the icons.
 */
#include "puzzle/ui/SDKView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "puzzle/flow/GameConfig.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/ui/LevelTime.h"
#include "puzzle/ui/NewFunctionView.h"
#include "puzzle/ui/RedDot.h"
#include "puzzle/ui/ShopView.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

using enum SDKEntranceType;

constexpr auto kSlotsTask = "Slots", kScratchTask = "Scratch", kWheelTask = "Wheel";

Action Opener(SDKEntranceType type) {
  // The type is captured by value because the action outlives this call. The delegate lets the
  // level's time follow the opened view.
  return [type] { SDKMgr::Show(type, &HoldLevelTime); };
}

/// Makes the button of that task, in both lists, do what the icon does, once the icon is there.
void LeadTaskTo(const char* task, Node& icon, SDKEntranceType type) {
  // Visibility is checked at each press, not at registration, so a task registered while its icon
  // is hidden starts to work once `Place` shows the icon.
  const Action play = icon.WhileAlive([&icon, open = Opener(type)] {
    if (icon.ActiveSelf()) open();
  });
  SDKMgr::NoviceRegisterPlayAction(task, play);
  SDKMgr::ThreeDayRegisterPlayAction(task, play);
}

}  // namespace

void SDKView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_Shop, m_7Days, m_Slots, m_Card, m_Wheel, m_Invite, m_Prize, m_Raffle, m_Novice);
  ENGINE_BIND(fields, m_ThreeDayGift, m_RedDot, m_NewFunctionView, m_Pos, m_BubbleSpot, m_FloatPath);
}

void SDKView::OnCreate() {
  ConnectIcons();
  GetNode().SetActive(false);
  for (Node* icon : {m_7Days, m_Slots, m_Card, m_Wheel, m_Invite, m_Prize, m_Raffle}) icon->SetActive(false);
  SDKMgr::AddNoviceDoneListener(WhileAlive([this] { m_Novice->SetActive(false); }));
  SDKMgr::AddNoviceStateListener(WhileAlive([this](bool open) { m_Novice->SetActive(open); }));
  SDKMgr::AddThreeDayDoneListener(WhileAlive([this] { m_ThreeDayGift->SetActive(false); }));
}

// Its icons wait with the HUD's buttons while a won level is settled.
void SDKView::Update() {
  const GameMgr* game = ZTBASE::GameSys::Ins().GetGame<GameMgr>();
  // With no game there is nothing to settle, so the icons stay usable.
  const bool waiting = game && game->IsLevelWon();
  auto& group = GetNode().Require<CanvasGroup>();
  group.touchable = !waiting;
  group.grey = waiting;
}

void SDKView::ConnectIcons() {
  const UISys& ui = UISys::Ins();
  ui.ButtonClick(*m_Shop, &ShopView::Open);
  ui.ButtonClick(*m_7Days, WhileAlive([this] { SDKMgr::Show(SignIn, WhileAlive(&SDKView::OnSignInView)); }));
  ui.ButtonClick(*m_Slots, Opener(Slot));
  ui.ButtonClick(*m_Card, Opener(Scratcher));
  ui.ButtonClick(*m_Wheel, Opener(Turntable));
  ui.ButtonClick(*m_Invite, Opener(Invite));
  ui.ButtonClick(*m_Raffle, Opener(Consume));
  ui.ButtonClick(*m_Prize, [] {
    // Both boxes are removed before the prize view opens.
    SDKMgr::Remove(Bubble);
    SDKMgr::Remove(Float);
    SDKMgr::Show(Fragment, &HoldLevelTime);
  });
}

void SDKView::InitView() {
  // The flags may be set in either order; a call made after just one of them does nothing, so
  // another is needed once both are set.
  if (!SDKInitSuc || !LoadingViewEnd) return;
  GetNode().SetActive(true);
  LeadTaskTo(kScratchTask, *m_Card, Scratcher);
  LeadTaskTo(kSlotsTask, *m_Slots, Slot);
  LeadTaskTo(kWheelTask, *m_Wheel, Turntable);
  if (SDKMgr::IsAvailable(SignIn)) {
    SDKMgr::RegeistSignInComplete(WhileAlive([this](bool done) { m_7Days->SetActive(!done); }));
  }
  const bool raffle = SDKMgr::IsAvailable(Consume);
  m_Raffle->SetActive(raffle);
  // The raffle keeps marker 0 when it is available, and the movable icons then start at 1.
  m_iconIndexFirst = raffle ? 1 : 0;
  ResetIconPos();
}

void SDKView::ResetIconPos() {
  const GameDataMgr& save = GameDataMgr::Ins();
  // Counting restarts here, so a repeated call lays the row out afresh instead of continuing after
  // the last icon.
  m_IconIndex = m_iconIndexFirst;
  Place(*m_Slots, SDKMgr::IsAvailable(Slot) && save.GetSlots(), kSlotsTask);
  Place(*m_Card, SDKMgr::IsAvailable(Scratcher) && save.GetCards(), kScratchTask);
  Place(*m_Wheel, SDKMgr::IsAvailable(Turntable) && save.GetWheel());
  Place(*m_Invite, SDKMgr::IsAvailable(Invite));
  Place(*m_Prize, SDKMgr::IsAvailable(Fragment));
}

void SDKView::Place(Node& icon, bool shown, const char* noviceTask) {
  icon.SetActive(shown);
  // Only a shown icon uses up a marker, which leaves no gaps: with the raffle on and the card
  // hidden, slots take marker 1 and the wheel marker 2. `at` throws if the markers run out.
  if (shown) icon.SetAnchoredPosition(m_Pos.at(m_IconIndex++)->AnchoredPosition());
  if (noviceTask) shown ? SDKMgr::NoviceTurnOn(noviceTask) : SDKMgr::NoviceTurnOff(noviceTask);
}

void SDKView::ShowNew(int lv) {
  // Without a free marker there is nowhere to land, so nothing is unveiled.
  if (m_IconIndex >= m_Pos.size()) return;
  const GameDataMgr& save = GameDataMgr::Ins();
  const Vec2 pos = m_Pos[m_IconIndex]->LocalPosition();
  // At most one game is unveiled per call. `ShowSlots` and its siblings sign the game in the save
  // at once, not on landing, so a later call moves on to the next one due.
  if (SDKMgr::IsAvailable(Slot) && lv >= GameConfig::SlotsLv && !save.GetSlots()) {
    m_NewFunctionView->ShowSlots(pos, WhileAlive([this] { Place(*m_Slots, true, kSlotsTask); }));
  } else if (SDKMgr::IsAvailable(Scratcher) && lv >= GameConfig::CardLv && !save.GetCards()) {
    m_NewFunctionView->ShowCard(pos, WhileAlive([this] { Place(*m_Card, true, kScratchTask); }));
  } else if (SDKMgr::IsAvailable(Turntable) && lv >= GameConfig::WheelLv && !save.GetWheel()) {
    m_NewFunctionView->ShowWheel(pos, WhileAlive([this] { Place(*m_Wheel, true); }));
  }
}

// Turns false just before the landing callback places the icon, since the overlay hides itself
// first.
bool SDKView::IsUnveiling() const { return m_NewFunctionView->GetNode().IsActive(); }

Vec2 SDKView::BubblePoint() const { return m_BubbleSpot->ScreenPosition(); }

std::vector<Vec2> SDKView::FloatPath() const {
  const Vec2 camera = GetNode().GetCamera()->GetNode().Position();
  std::vector<Vec2> path;
  // Subtracting the camera makes each point relative to it: a point at (5, 2) with the camera at
  // (1, 1) gives (4, 1).
  for (const Node* point : m_FloatPath->Children()) path.push_back(point->Position() - camera);
  return path;
}

void SDKView::OnSignInView(eSDKViewDelegateType type, const SDKViewDelegate& target) {
  // Only the closing of the view updates the dot and the icon; every event, this one included, is
  // still passed on to `HoldLevelTime` below.
  if (type == eSDKViewDelegateType::Destory) {
    if (SDKMgr::HasSignInToday()) m_RedDot->Hide();
    SDKMgr::RegeistSignInComplete(WhileAlive([this](bool done) {
      if (done) m_7Days->SetActive(false);
    }));
  }
  HoldLevelTime(type, target);
}

}  // namespace HXGame
