/*
 * Runs the play loop of the scratch window. ShowPlay takes a round from mAdv and either locks the
 * front card or starts it; a completed measurement leads to ScratchComplete, which has the round
 * settled after two sounds in turn. Claimed or failed, the card then turns away, ChangeCards swaps
 * the two tickets, and ShowNext moves on. scratchComlete is raised from completion until the swap
 * and keeps ShowPlay and ScratchBegin from touching a card that is being settled.
 */
#include "sdk/games/scratch/ScratchGameView.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/framework/view/EnterMotions.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr auto kVideoToast = "Loading video failed,please try again later";
constexpr auto MaskProgressCutOffField = "_CutOff";
constexpr float kTurnDegrees = 90, kTurnSeconds = .5f, kBackScale = .9f, kGuideSeconds = 2;
constexpr std::array<Vec2, 4> kGuidePath{{{-280, 0}, {0, 118}, {0, -118}, {280, 0}}};

MaterialPtr LoadShader(std::string_view name) {
  return Resources::LoadMaterial(fmt::format("ScratchGameView/ScratchCard/Shaders/{}", name));
}

Tween TurnBy(Node& card, float degrees) { return Tween::Rotate(card, card.Rotation() + degrees, kTurnSeconds); }

}  // namespace

void ScratchGameView::Bind(Fields& fields) {
  ENGINE_BIND(fields, Mode, ScratchSurfaceSpriteHasAlpha, MaskProgressCutOffValue, EraseTextureScale);
}

void ScratchGameView::OnCreate() {
  Node& page = GetNode().At("CoverPage/Root");
  lockpage = &GetNode().At("LockPage");
  guidepage = &GetNode().At("GuidePage");
  finger = &guidepage->At("finger");
  btnunlock = &lockpage->At<Button>("Root/btnunlock");
  cardLeft = &page.At<Text>("buttomTip/left");
  page.GetOrAdd<QBViewEnterScale>();
  lockpage->At("Root").GetOrAdd<QBViewEnterScale>();

  rewards = ScratchTicket(page.At("rewards"));
  rewards1 = ScratchTicket(page.At("rewards1"));
  // Kept before anything moves: ChangeCards sends whichever card is in front or behind to these
  // two places.
  rewardsoriginPos = rewards.root->LocalPosition();
  rewards1originPos = rewards1.root->LocalPosition();
  for (const ScratchTicket& ticket : {rewards, rewards1}) {
    // The materials come first, because dealing a theme writes its picture into ScratchSurface.
    InitScratch(ticket);
    DealNextTheme(ticket);
  }
  rewards1.SetFaceShown(false);

  BindControls(page.At("btnclose"), page.At("btnrule"));
  btnunlock->onClick.Add(WhileAlive(&ScratchGameView::OnUnlockBoxBtnClick));
  guidepage->Require<Button>().onClick.Add(WhileAlive(&ScratchGameView::HideFingerGuide));
}

void ScratchGameView::InitScratch(const ScratchTicket& ticket) {
  ScratchCard& card = *ticket.Card;
  card.Surface = &ticket.coverIcon->GetNode();
  // The material draws the foil, so a card has it also while it waits.
  ticket.coverIcon->material = card.ScratchSurface = LoadShader("Mask");
  card.Eraser = LoadShader("Brush");
  card.Eraser->SetTexture("_MainTex", Resources::LoadSprite("ScratchGameView/Texture/common/Brush_3"));
  card.BrushScale = EraseTextureScale;
  // Must follow Eraser, without which SetMode throws.
  card.SetMode(Mode);
  card.Progress = LoadShader(ScratchSurfaceSpriteHasAlpha ? "MaskProgressCutOff" : "MaskProgress");
  if (ScratchSurfaceSpriteHasAlpha) card.Progress->SetFloat(MaskProgressCutOffField, MaskProgressCutOffValue);

  // Only the front card is ever enabled, so only it reports.
  ticket.Progress->OnProgress.Add(WhileAlive(&ScratchGameView::ScratchProgress));
  ticket.Progress->OnCompleted.Add(WhileAlive(&ScratchGameView::ScratchComplete));
}

void ScratchGameView::DealNextTheme(const ScratchTicket& ticket) {
  ticket.Deal(static_cast<Cover>(globleScratchRandom.GetIndex()));
}

void ScratchGameView::ShowPlay() {
  // A card that is being settled is seen through; the next one shows the latest round.
  if (scratchComlete) return;
  const std::optional<Scratch> record = ReadRecord<Scratch>(mAdv);
  if (!record) return mViewImp->OnFailed(ResultType::Unknown);
  m_scratch = *record;

  cardLeft->SetText(std::to_string(PlaysLeft()));
  rewards.ShowReward(m_scratch.reward, dataSource->GetGameCode());
  if (AdNeed() != 0 || PlaysLeft() == 0) {
    Lock();
  } else {
    ScratchBegin();
  }
}

void ScratchGameView::Lock() {
  // The card and its measurement stop, so nothing can be scratched free behind the lock page.
  rewards.SetMaskEnabled(false);
  HideFingerGuide();
  const bool spent = PlaysLeft() == 0;
  btnunlock->interactable = !spent;
  btnunlock->GetNode().Require<CanvasGroup>().grey = spent;
  lockpage->At("Root/tip").SetActive(!spent);
  lockpage->At("Root/spent").SetActive(spent);
  lockpage->SetActive(true);
}

void ScratchGameView::OnUnlockBoxBtnClick() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  TrackPage("unlockclick", {"ad_need", AdNeed()});
  // Only the paid path starts the card; after a failure or a skip the lock page stays up.
  AfterVideo({.paid = [this] { ScratchBegin(); },
              .failed = [this](const std::string& error) { OnVideoFailed(error); },
              .skipped = {}});
}

void ScratchGameView::OnVideoFailed(const std::string& error) {
  // The analytics count two of these for each failure.
  for (int i = 0; i < 2; ++i) TrackPage("complete", {"ad_need", 1, "result", 0, "reason", error});
  PhoneInfoWrapper::Toast(kVideoToast, RoundRules::kToastSeconds);
}

void ScratchGameView::ScratchBegin() {
  if (scratchComlete) return;
  lockpage->SetActive(false);
  rewards.SetMaskEnabled(true);
  // This card may have been in front before, and then it is still completed and paused: without
  // the reset it would not complete again, and without the unpausing it would ignore touches.
  // Clear wipes the mask in the card's next Update.
  rewards.Progress->ResetProgress();
  rewards.Card->Pause(false);
  rewards.Card->Clear();
  ShowFingerGuide();
}

void ScratchGameView::ShowFingerGuide() {
  HideFingerGuide();
  guidepage->SetActive(true);
  finger->SetLocalPosition(kGuidePath.front());
  // The finger already stands on the first point, so the path holds the other three.
  Tween::LocalPath(*finger, {kGuidePath.begin() + 1, kGuidePath.end()}, kGuideSeconds).SetLoops(-1);
}

void ScratchGameView::HideFingerGuide() {
  Tween::KillAll(*finger);
  guidepage->SetActive(false);
}

void ScratchGameView::ScratchProgress() {
  if (guidepage->ActiveSelf()) HideFingerGuide();
  // The first report only raises the flag; the sound is attached from the second one on, once some
  // cover is gone.
  if (std::exchange(scratchstart, true) && rewards.Progress->GetProgress() > 0) {
    rewards.Card->scratchHole = [] { QBAudio::Ins().Play2DSound(QBAudioRes::GameScratching()); };
  }
}

void ScratchGameView::ScratchComplete() {
  if (std::exchange(scratchComlete, true)) return;
  m_playing = true;
  scratchstart = false;
  rewards.Card->Pause(true);
  // In Erase mode a card completes at .3 of the cover; the fill frees the rest, so the whole face
  // is seen.
  rewards.Card->FillInstantly();
  const auto award = [this] {
    QBAudio::Ins().PlaySound(QBAudioRes::GameAward(), WhileAlive(&ScratchGameView::SendCard));
  };
  QBAudio::Ins().Play2DSound(QBAudioRes::GameScratchComplete(), WhileAlive(award));
}

void ScratchGameView::SendCard() {
  Global::GetController<ScratchGameController>()->ScratchComlete(WhenWon([this](const Adv& data) { OnSettled(data); }),
                                                                 WhileAlive(&ScratchGameView::OnSettleFailed));
}

void ScratchGameView::OnSettled(const Adv& data) {
  // From here the dialog keeps touches away from the close button.
  m_playing = false;
  Settle(WhileAlive(&ScratchGameView::OnClaimed));
  TrackPage("complete", {"ad_need", AdNeed(), "result", 1});
  TrackSettleDialog({"ad_need", AdNeed(), "result", 1, "level", mAdv.level + 1LL});
  // The calls above may have closed the window, and then the back card must not be touched.
  if (!IsAlive()) return;
  // Only now: the dialog has taken this card's prop, so the next card draws its own.
  if (const auto next = ReadRecord<Scratch>(data)) rewards1.ShowReward(next->reward, dataSource->GetGameCode());
}

void ScratchGameView::OnSettleFailed(const MsgAckRoot& res) {
  m_playing = false;
  TrackPage("complete", {"ad_need", AdNeed(), "result", 0, "reason", res.msg});
  // The same reward goes on the next card, as this one was not settled.
  rewards1.ShowReward(m_scratch.reward, dataSource->GetGameCode());
  TurnAway();
  PhoneInfoWrapper::Toast(SeriesGame::kNetworkToast, RoundRules::kToastSeconds);
}

void ScratchGameView::OnClaimed() {
  QBDebug::Log("ScratchGameView->切换卡片", ColorType::Scratch);
  TurnAway();
  m_playComplete();
}

void ScratchGameView::TurnAway() {
  // The back card comes into sight as the front one turns, so its face is needed before the tween
  // starts.
  rewards1.SetFaceShown(true);
  TurnBy(*rewards.root, kTurnDegrees).OnComplete([this] { ChangeCards(); });
}

void ScratchGameView::ChangeCards() {
  // After the swap `rewards` names the front card again, as the rest of the view expects; the card
  // that has just turned away becomes `rewards1`.
  std::swap(rewards, rewards1);
  Node &front = *rewards.root, &back = *rewards1.root;
  front.SetSiblingIndex(back.SiblingIndex());
  Tween::Scale(front, 1, kTurnSeconds);
  Tween::LocalMove(front, rewardsoriginPos, kTurnSeconds);
  Tween::Scale(back, kBackScale, kTurnSeconds);
  Tween::LocalMove(back, rewards1originPos, kTurnSeconds);
  // TurnAway turned this card by 90 degrees, and -90 takes it back to its old angle. If the new
  // card is completed within this half second, the back one is about to come forward and keeps its
  // face.
  TurnBy(back, -kTurnDegrees).OnComplete([this] {
    if (!scratchComlete) rewards1.SetFaceShown(false);
  });

  rewards1.SetMaskEnabled(false);
  DealNextTheme(rewards1);
  // The theme is dealt before the reset, because CreateMask hands the cover's picture on to a
  // Progress material that asks for it.
  rewards1.Card->Reset();
  // Lowered before ShowNext, since ShowPlay and ScratchBegin return at once while it is set.
  scratchComlete = false;
  ShowNext();
}

void ScratchGameView::OnLeaving() {
  rewards.Card->scratchHole = {};
  rewards.Card->Pause(true);
}

}  // namespace Quobin::SDK
