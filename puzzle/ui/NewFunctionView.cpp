#include "puzzle/ui/NewFunctionView.h"

#include "engine/motion/Tween.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/ui/LevelTime.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

constexpr float kLandingSeconds = 1, kLandedScale = .4f;

}  // namespace

void NewFunctionView::Bind(Fields& fields) { ENGINE_BIND(fields, m_Slots, m_Card, m_Wheel, m_Light, m_titleObj); }

void NewFunctionView::OnCreate() {
  for (Node* icon : {m_Slots, m_Card, m_Wheel}) UISys::Ins().ButtonClick(*icon, WhileAlive(&NewFunctionView::Try));
}

void NewFunctionView::ShowSlots(Vec2 pos, Action cb) {
  Present(*m_Slots, SDKEntranceType::Slot, pos, std::move(cb));
  GameDataMgr::Ins().SignSlots();
}

void NewFunctionView::ShowCard(Vec2 pos, Action cb) {
  Present(*m_Card, SDKEntranceType::Scratcher, pos, std::move(cb));
  GameDataMgr::Ins().SignCards();
}

void NewFunctionView::ShowWheel(Vec2 pos, Action cb) {
  Present(*m_Wheel, SDKEntranceType::Turntable, pos, std::move(cb));
  GameDataMgr::Ins().SignWheel();
}

void NewFunctionView::Present(Node& icon, SDKEntranceType type, Vec2 pos, Action cb) {
  GetNode().SetActive(true);
  for (Node* node : {m_Slots, m_Card, m_Wheel, m_Light}) {
    Tween::KillAll(*node);
    node->SetLocalPosition({0, 0});
    node->SetScale(1);
    node->SetActive(node == &icon || node == m_Light);
  }
  m_titleObj->SetActive(true);
  m_Pos = pos;
  m_Callback = std::move(cb);
  entranceType = type;
  m_Landing = false;
  // It covers the board: a player who reads it, or puts the phone down, must not lose the level to it.
  PauseLevelTime();
}

void NewFunctionView::Try(Node& icon) {
  if (m_Landing) return;
  SDKMgr::Show(entranceType, WhileAlive([this, &icon](eSDKViewDelegateType type, const SDKViewDelegate&) {
                 if (type == eSDKViewDelegateType::Failed || type == eSDKViewDelegateType::Destory) Land(icon);
               }));
}

void NewFunctionView::Land(Node& icon) {
  // A game may report both a failure and its close, and the icon must take only one place in the bar.
  if (!icon.IsActive() || std::exchange(m_Landing, true)) return;
  m_titleObj->SetActive(false);
  const auto fly = [this](Node& node) {
    Tween::Scale(node, kLandedScale, kLandingSeconds);
    return Tween::LocalMove(node, m_Pos, kLandingSeconds);
  };
  fly(*m_Light);
  fly(icon).OnComplete([this] {
    GetNode().SetActive(false);
    m_Callback();
    ContinueLevelTime();
  });
}

}  // namespace HXGame
