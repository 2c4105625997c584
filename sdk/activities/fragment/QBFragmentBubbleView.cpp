/*
 * Drifts the bubble about its rectangle and leads from a tap to the award. The tap passes the
 * status check and calls `Play`; `ShowAward` hands the award to the view, which presents it in the
 * pop-up, and taking it closes the window through the controller.
 */
#include "sdk/activities/fragment/QBFragmentBubbleView.h"

#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "sdk/activities/fragment/QBFragmentBubbleController.h"
#include "sdk/activities/shared/Drift.h"

namespace Quobin::SDK {

using namespace engine;

void QBBubbleItem::_Init() { BindButton(m_Item, WhileAlive(&QBBubbleItem::ItemHundler)); }

void QBBubbleItem::ItemHundler() {
  if (!Requests::CheckStatus()) return;
  // The award must not open under another floating thing.
  QBFragmentBubbleView::ins()->SetLayer(ViewLayer::Low);
  Play();
}

void QBBubbleItem::ShowAward(const AccountData& award) { QBFragmentBubbleView::ins()->ShowAccount(award); }

void BubbleAccountItemView::OnTaken() { Global::GetController<QBFragmentBubbleController>()->CloseWindow(); }

void QBFragmentBubbleView::ShowAccount(const IData& data) {
  m_AccountItemView->Present(data);
  // Announced after the pop-up is presented, because `ShowsPopUp` reads whether its node is
  // active.
  AnnounceViews();
}

bool QBFragmentBubbleView::ShowsPopUp() const { return m_AccountItemView && m_AccountItemView->GetNode().IsActive(); }

void QBFragmentBubbleView::Bind(Fields& fields) { ENGINE_BIND(fields, minX, maxX, minY, maxY); }

void QBFragmentBubbleView::OnCreate() {
  ins() = this;
  mItem = &GetNode().At<QBBubbleItem>("Lane/BubbleItem");
  // The space at the end is part of the path that is looked up.
  m_AccountItemView = &GetNode().At<BubbleAccountItemView>("AccountItemView ");

  move = Drift::Velocity(Drift::RandomHeading());
  Random& random = Random::Inst();
  mItem->GetNode().SetLocalPosition({random.Range(minX, maxX), random.Range(minY, maxY)});
}

void QBFragmentBubbleView::Update() {
  Node& bubble = mItem->GetNode();
  // Scaled by the frame time, so the speed does not depend on the frame rate. The step is in world
  // space, while the bounce tests the local position.
  bubble.SetPosition(bubble.Position() + move * Clock::Inst().DeltaTime());
  move = Drift::Bounced(move, bubble.LocalPosition(), {{minX, minY}, {maxX, maxY}});
}

}  // namespace Quobin::SDK
