/*
 * Fills one slice with a reward and fits it into a wheel of any number of slices. `SetData` must
 * run before `RaiseLabels`, because its first call does the layout that places the labels within
 * the slice. After that the labels live in other layers, and later `SetData` calls change only
 * their content.
 */
#include "sdk/games/wheel/GameWheelItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/games/shared/RewardDisplay.h"
#include "sdk/games/wheel/WheelRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

using WheelRules::kTurn;

constexpr Color colors[] = {{124 / 255.f, 190 / 255.f, 220 / 255.f, 1}, {84 / 255.f, 90 / 255.f, 211 / 255.f, 1}};
constexpr Color kFlash{1, .92f, .016f, 1};
constexpr float kFlashSeconds = .5f;
/// The template's icon and text fit a wheel of this many slices.
constexpr float kRoomySlices = 8;

}  // namespace

void GameWheelItem::OnCreate() {
  Node& slice = GetNode();
  mNum = &slice.At<Text>("num");
  mCircle = &slice.At<Image>("neihuan");
  m_background = &slice.At<Image>("bg");
  mIcon = &slice.At("icon").GetOrAdd<QBCurrencyIconConfig>();
}

void GameWheelItem::OnDestroy() {
  for (Node* label : {mIcon ? &mIcon->GetNode() : nullptr, mNum ? &mNum->GetNode() : nullptr}) {
    // Raised labels are no longer under the slice's node and would outlive it. Those still inside
    // go with the node.
    if (label && !label->IsWithin(GetNode())) label->Destroy();
  }
}

void GameWheelItem::RaiseLabels(Node& icons, Node& amounts) {
  const float turn = GetNode().Rotation();
  for (auto [label, layer] : {std::pair{&mIcon->GetNode(), &icons}, std::pair{&mNum->GetNode(), &amounts}}) {
    label->SetParent(layer, true);
    // The slice's own turn no longer reaches the label through its parent, so it is added here. A
    // second call would add it twice.
    label->SetRotation(label->Rotation() + turn);
  }
}

void GameWheelItem::SetData(const Balances& data, int index, int total) {
  m_data = data;
  if (data.Type() == eCurrencyType::Prop) {
    const auto prop = QBPropConfig::Instance().FindPrpoInfo(data.id);
    mIcon->SetIcon(prop.icon);
    mNum->SetText(prop.description);
  } else {
    RewardDisplay::SetIcon(*mIcon, data, {});
    mNum->SetText(RewardDisplay::Amount(data));
  }
  // `LayOut` reads the template's label distance and then overwrites it, so it may run just once
  // for a slice.
  if (!std::exchange(isInit, true)) LayOut(index, total);
}

void GameWheelItem::LayOut(int index, int total) {
  m_angle = WheelRules::SliceAngle(index, total);
  m_background->SetColor(colors[index % 2]);
  for (const Ref<Image>& wedge : {m_background, mCircle}) wedge->SetFill(1.f / total);

  const float half = kTurn / 2 / total;
  // For slice 1 of 8, `half` is 22.5 and the slice is turned to -22.5.
  GetNode().SetRotation(half - kTurn * index / total);
  GetNode().At("farSpoke").SetRotation(-kTurn / total);
  // The template has these on the wedge's first edge, straight below the hub. They are upright under the pointer.
  const float radians = std::numbers::pi_v<float> / total;
  const Vec2 outwards{-std::sin(radians), -std::cos(radians)};
  for (Node* label : {&mIcon->GetNode(), &mNum->GetNode()}) {
    // The template's y is negative, so its negation is the distance from the hub, which the label
    // keeps while it moves to the middle of the wedge.
    label->SetLocalPosition(outwards * -label->LocalPosition().y);
    // For slice 1 of 8 this is 157.5. With the slice's -22.5 that makes 135, which the wheel's
    // -135 cancels when the slice is under the pointer.
    label->SetRotation(kTurn / 2 - half);
    // Six slices keep full size; 16 get half.
    label->SetScale(std::min(1.f, kRoomySlices / total));
  }
}

void GameWheelItem::SetProp(const std::string& gameCode) const {
  if (m_data.Type() == eCurrencyType::Prop) RewardDisplay::RememberProp(gameCode, m_data.id);
}

void GameWheelItem::Flash() {
  Tween::Sequence(*this)
      .Append(Tween::Tint(*m_background, kFlash, kFlashSeconds))
      .Append(Tween::Tint(*m_background, m_background->GetColor(), kFlashSeconds));
}

}  // namespace Quobin::SDK
