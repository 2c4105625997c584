#include "sdk/activities/fragment/QBFragmentBubbleView.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "sdk/activities/fragment/QBFragmentBubbleController.h"

namespace Quobin::SDK {
namespace {

/// A heading is one of these numbers over pi, in radians; together they go round the compass a few times.
constexpr int kFirstHeading = 30, kLastHeading = 79;

float Bounced(float speed, float position, float low, float high) {
  if (position < low) return std::abs(speed);
  return position > high ? -std::abs(speed) : speed;
}

}  // namespace

void QBBubbleItem::_Init() { BindButton(m_Item, WhileAlive(&QBBubbleItem::ItemHundler)); }

void QBBubbleItem::ItemHundler() {
  if (!Requests::CheckStatus()) return;
  // The award must not open under another floating thing.
  QBFragmentBubbleView::ins()->SetLayer(ViewLayer::Low);
  Play();
}

void QBBubbleItem::ShowAward(const AccountData& award) { QBFragmentBubbleView::ins()->ShowAccount(award); }

void BubbleAccountItemView::OnTaken() { Global::GetController<QBFragmentBubbleController>()->CloseWindow(); }

void QBFragmentBubbleView::Bind(Fields& fields) { ENGINE_BIND(fields, minX, maxX, minY, maxY); }

void QBFragmentBubbleView::OnCreate() {
  ins() = this;
  mItem = &GetNode().At<QBBubbleItem>("BubbleItem");
  m_AccountItemView = &GetNode().At<BubbleAccountItemView>("AccountItemView ");

  Random& random = Random::Inst();
  const float angle = static_cast<float>(random.Range(kFirstHeading, kLastHeading + 1)) / std::numbers::pi_v<float>;
  move = {std::cos(angle), std::sin(angle)};
  mItem->GetNode().SetLocalPosition({random.Range(minX, maxX), random.Range(minY, maxY)});
}

void QBFragmentBubbleView::Update() {
  Node& bubble = mItem->GetNode();
  bubble.SetPosition(bubble.Position() + move * Clock::Inst().DeltaTime());
  const Vec2 place = bubble.LocalPosition();
  move = {Bounced(move.x, place.x, minX, maxX), Bounced(move.y, place.y, minY, maxY)};
}

}  // namespace Quobin::SDK
