/*
 * Builds a wheel of equal slices, turns it to a chosen one and reports when it stops. The
 * controller passes the slices, the target and the callback to the view, and nothing moves until
 * the player presses the button. The final angle needs both the slice step and the target, so both
 * must be set before that press.
 */
#include "sdk/cashout/mdg/MDGPrizeWheelView.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/VPath.h"

namespace Quobin::SDK {

using namespace engine;

void MDGPrizeWheelItem::SetData(const MDGPrizeWheelItemData& data) {
  SetText(data.text);
  SetColor(data.color);
}

void MDGPrizeWheelItem::SetText(const std::string& text) { GetNode().At<Text>("Text").SetText(text); }
void MDGPrizeWheelItem::SetColor(Color color) { GetNode().Require<Image>().SetColor(color); }

void MDGPrizeWheelView::OnCreate() {
  m_wheel = GetNode().At("Main/Wheel");
  m_spin = GetNode().At<Button>("Main/SpinBtn");
  m_spin->onClick.Add(WhileAlive(&MDGPrizeWheelView::DOSpin));
}

void MDGPrizeWheelView::InitWheelItems(const std::vector<MDGPrizeWheelItemData>& data) {
  // An empty list leaves the wheel as it is and avoids a division by zero.
  if (data.empty()) return;
  m_wheel->DestroyChildren();
  m_AngleStep = 360.f / static_cast<float>(data.size());
  // Starting half a step back centres the first slice on angle 0. Eight slices have a step of 45
  // and stand at -22.5, 22.5, 67.5 and so on.
  float angle = -m_AngleStep / 2;
  for (const MDGPrizeWheelItemData& slice : data) {
    const auto item = Assets::LoadView<MDGPrizeWheelItem>("GameMultiDayGiftView/Prefab/MDGPrizeWheelItem", m_wheel);
    item->GetNode().SetRotation(std::exchange(angle, angle + m_AngleStep));
    item->SetData(slice);
  }
}

void MDGPrizeWheelView::DOSpin() {
  // With its handler gone, the button cannot start a second spin.
  m_spin->onClick.Clear();
  GetNode().At("Main/Hand").SetActive(false);
  m_wheel->SetRotation(0);
  // Full turns come first, then the target's share: 8 turns and target 2 of eight slices make 2880
  // + 90 = 2970 degrees.
  const float degrees = static_cast<float>(m_NumberOfSpin) * 360 + m_AngleStep * static_cast<float>(m_SpinTarget);
  Tween::Rotate(*m_wheel, degrees, m_TimeOfSpin).OnComplete([this] { onSpinEnd(); });
}

MDGPrizeWheelController::MDGPrizeWheelController() : ViewController(VPath::MDGPrizeWheelView, ViewLayer::Middle) {}

void MDGPrizeWheelController::Show(const std::vector<MDGPrizeWheelItemData>& data, int target, Action callback) {
  const auto view = Open();
  if (!view) return;
  view->InitWheelItems(data);
  view->SetTarget(target);
  view->onSpinEnd = std::move(callback);
}

}  // namespace Quobin::SDK
