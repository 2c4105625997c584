/*
 * Loops a demonstration of four pairs. StartPlay resets the tiles and plays pair 0, Link animates
 * one pair in four beats, and its callback starts the next pair or, after the last, StartPlay
 * again. Nothing in the chain ends it, so Close has to call Stop.
 */
#include "puzzle/ui/HowToPlayView.h"

#include "engine/time/Animator.h"
#include "engine/ui/Button.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

constexpr auto kClickState = "HandClick";
constexpr float kBeatSeconds = 1;
// Pairs count from 0; this one shows its line but does not vanish.
constexpr int kLastPair = 3;

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const auto& node : nodes) node->SetActive(active);
}

}  // namespace

void HowToPlayView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_Hand, m_HandAnimator, m_BlockList, m_LightList, m_LineList, m_CloseBtn);
}

void HowToPlayView::Init() { m_CloseBtn->onClick.Add(WhileAlive(&HowToPlayView::Close)); }

void HowToPlayView::Show() {
  PausingView::Show();
  StartPlay();
}

void HowToPlayView::Close() {
  PausingView::Close();
  Stop();
  UISys::Ins().OpenView(UIConfig::SettingView, nullptr, true);
}

void HowToPlayView::Stop() {
  m_Tweener.Kill();
  StopAllRoutines();
}

void HowToPlayView::InitBlockList() { SetAllActive(m_BlockList, true); }
void HowToPlayView::InitLightList() { SetAllActive(m_LightList, false); }
void HowToPlayView::InitLineList() { SetAllActive(m_LineList, false); }

void HowToPlayView::StartPlay() {
  // Comes before PlayPair, since StopAllRoutines would end a newly started pair too. It also keeps
  // two chains from moving one hand.
  Stop();
  InitBlockList();
  InitLightList();
  InitLineList();
  PlayPair(0);
}

void HowToPlayView::PlayPair(int pair) {
  const bool last = pair == kLastPair;
  PlayBlock(2 * pair, 2 * pair + 1, pair, !last, [this, pair, last] { last ? StartPlay() : PlayPair(pair + 1); });
}

void HowToPlayView::PlayBlock(int one, int two, int line, bool isSuc, Action cb) {
  StartRoutine(Link(one, two, line, isSuc, std::move(cb)));
}

Routine HowToPlayView::Link(int one, int two, int line, bool isSuc, Action cb) {
  m_Hand->SetActive(true);
  m_Hand->SetLocalPosition(m_BlockList.at(one)->LocalPosition());
  m_HandAnimator->Play(kClickState);
  co_await Seconds(kBeatSeconds);

  m_LightList.at(one)->SetActive(true);
  m_Tweener.Kill();
  m_Tweener = Tween::LocalMove(*m_Hand, m_BlockList.at(two)->LocalPosition(), kBeatSeconds);
  co_await Seconds(kBeatSeconds);

  m_HandAnimator->Play(kClickState);
  co_await Seconds(kBeatSeconds);

  m_Hand->SetActive(false);
  m_LightList.at(two)->SetActive(true);
  m_LineList.at(line)->SetActive(true);
  co_await Seconds(kBeatSeconds);

  if (isSuc) SetAllActive({m_BlockList[one], m_BlockList[two], m_LineList[line]}, false);
  // Stays the last step: after the last pair it leads to StartPlay, which stops all routines of
  // this view.
  cb();
}

}  // namespace HXGame
