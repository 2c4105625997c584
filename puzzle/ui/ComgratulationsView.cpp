/*
 * Fills a pop-up with the bought item's offer and amount. Both buttons lead to Close, so pressing
 * either one only hides the window.
 */
#include "puzzle/ui/ComgratulationsView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace HXGame {

using namespace engine;

void ComgratulationsView::Bind(Fields& fields) {
  BindOffer(fields);
  ENGINE_BIND(fields, m_Get, m_Close);
}

void ComgratulationsView::OnCreate() {
  for (Button* button : {m_Get, m_Close}) button->onClick.Add(WhileAlive(&ComgratulationsView::Close));
}

void ComgratulationsView::Show(const ShopItemData& data) {
  GetNode().SetActive(true);
  ShowOffer(data);
  m_Num->SetText(fmt::format("x {}", data.amount));
}

}  // namespace HXGame
