/*
 * Lets the player open the card by tapping either the card or the button below the same handler,
 * and animates the card meanwhile.
 */
#include "sdk/games/card/CardGameView.h"

namespace Quobin::SDK {

using namespace engine;

void CardGameView::OnCreate() {
  OfferView::OnCreate();
  mBoxBtn = &GetNode().At("BoxBtn");
  mOpenBtn = &GetNode().At("OpenBtn");
  m_motion = &mBoxBtn->Require<Animator>();
  for (const Ref<Node>& button : {mBoxBtn, mOpenBtn}) {
    button->Require<Button>().onClick.Add(WhileAlive(&CardGameView::OnOpenBtn_Click));
  }
}

void CardGameView::ShowVideoMarks(bool shown) {
  mOpenBtn->Child(0).SetActive(shown);
  mOpenBtn->At("free").SetActive(!shown);
}

void CardGameView::OnOpenBtn_Click() {
  // Taps are dropped before there is an offer and during an opening, so one offer is not taken
  // twice.
  if (!dataSource || IsOpening()) return;
  m_motion->Play("Tremble");
  TakeOffer([this](const Adv&) { HandOver(); }, [this] { m_motion->Play("Hover"); });
}

}  // namespace Quobin::SDK
