#include "puzzle/ui/ShopView.h"

#include "engine/ui/Button.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/BuyView.h"
#include "puzzle/ui/ComgratulationsView.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ui/Props.h"
#include "puzzle/ui/ShopItem.h"
#include "puzzle/ui/Toast.h"
#include "puzzle/ztbase/UISys.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

constexpr auto kConfigCode = "shop";

/// The list may come as it is or as its JSON text. An offer that cannot be read is left out.
std::vector<ShopItemData> ReadOffers(const JsonValue& config) {
  const JsonValue list = config.IsArray() ? config : JsonValue::Parse(config.Text()).value_or(JsonValue());
  std::vector<ShopItemData> offers;
  for (const JsonValue& item : list.Items()) {
    if (auto offer = Quobin::SDK::SDKMiniJson::Deserialize<ShopItemData>(item)) offers.push_back(std::move(*offer));
  }
  return offers;
}

double BalanceIn(std::string_view currency) {
  if (currency == kCoinCurrency) return SDKMgr::Balance(eSDKAssetsType::Gold);
  return currency == kCashCurrency ? SDKMgr::Balance(eSDKAssetsType::Cash) : 0;
}

}  // namespace

void ShopView::Open() {
  SDKMgr::FetchGameConfig(kConfigCode, [](bool success, const std::vector<QBRemoteConfig>& configs) {
    if (!success || configs.empty() || configs.front().id != kConfigCode) return;
    UISys::Ins().OpenView<ShopView>(UIConfig::ShopView, nullptr, true).SetData(ReadOffers(configs.front().config));
  });
}

void ShopView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_Item, m_Content, m_CloseBtn, m_BuyView, m_ComgratulationsView, m_Toast);
}

void ShopView::Init() { m_CloseBtn->onClick.Add(WhileAlive(&ShopView::Close)); }

// The dialogs stack over the shop with close buttons of their own, and one close button is enough to show.
void ShopView::Update() {
  m_CloseBtn->GetNode().SetActive(!m_BuyView->GetNode().ActiveSelf() && !m_ComgratulationsView->GetNode().ActiveSelf());
}

void ShopView::Close() {
  m_Content->DestroyChildren();
  PausingView::Close();
}

void ShopView::SetData(std::vector<ShopItemData> data) {
  std::erase_if(data,
                [](const ShopItemData& offer) { return !FindProp(offer.id) || offer.amount <= 0 || !PriceOf(offer); });
  if (data.empty()) return Close();
  m_Content->DestroyChildren();
  for (const ShopItemData& offer : data) {
    Node* row = Resources::Instantiate(m_Item, m_Content);
    if (row) row->Require<ShopItem>().InitData(offer, WhileAlive(&ShopView::ShopItemOnClick));
  }
}

void ShopView::ShopItemOnClick(const ShopItemData& data) {
  if (BalanceIn(data.currencyType) < PriceOf(data)) return m_Toast->Show();
  m_BuyView->Show(data, WhileAlive(&ShopView::OnPaid));
}

void ShopView::OnPaid(const ShopItemData& data, bool ok) {
  // The props themselves come through the purchase listener, with the purchase's receipt. A shop closed meanwhile
  // would show the congratulation at its next opening.
  if (!ok || !GetNode().IsActive()) return;
  m_ComgratulationsView->Show(data);
  m_BuyView->Close();
}

}  // namespace HXGame
