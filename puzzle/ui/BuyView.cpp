#include "puzzle/ui/BuyView.h"

#include "engine/motion/PressScale.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/Toast.h"

namespace HXGame {

using namespace engine;

void BuyView::Bind(Fields& fields) {
  BindOffer(fields);
  ENGINE_BIND(fields, m_Buy, m_Close, m_Amount, m_Toast, m_Buying);
}

void BuyView::OnCreate() {
  m_Buy->onClick.Add(WhileAlive(&BuyView::Buy));
  m_Close->onClick.Add(WhileAlive(&BuyView::Close));
}

void BuyView::Show(const ShopItemData& data, Callback<const ShopItemData&, bool> callback) {
  GetNode().SetActive(true);
  m_callback = std::move(callback);
  ShowBuying(false);
  ShowOffer(data);
  m_Amount->SetText(data.price);
  m_Num->SetText(fmt::format("x {}", data.amount));
}

void BuyView::Buy() {
  const auto price = PriceOf(m_Data);
  if (!price || m_isBuying) return;
  ShowBuying(true);
  // The answer is about the offer that was paid for, whichever is on show by then. A purchase booked after it was
  // told that it failed is told again, with true.
  SDKMgr::AccountPay(m_Data.currencyType, static_cast<float>(*price), WhileAlive([this, offer = m_Data](bool ok) {
                       ShowBuying(false);
                       if (!ok) m_Toast->Show();
                       m_callback(offer, ok);
                     }),
                     m_Data.id, m_Data.amount);
}

void BuyView::ShowBuying(bool buying) {
  m_isBuying = buying;
  // The account payment has no loading overlay, so the button says that it is on its way: held down, grey, turning.
  m_Buy->interactable = !buying;
  auto& press = m_Buy->GetNode().Require<PressScale>();
  press.SetEnabled(!buying);
  buying ? press.OnDown() : press.OnUp();
  m_Buy->GetNode().Require<CanvasGroup>().grey = buying;
  m_Buying->SetActive(buying);
}

}  // namespace HXGame
