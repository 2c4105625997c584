#pragma once

#include <string>
#include <vector>

#include "puzzle/flow/ShopItemData.h"
#include "puzzle/ui/LevelTime.h"

namespace HXGame {

class BuyView;
class ComgratulationsView;
class Toast;

/// Sells props for the SDK's coins or cash.
class ShopView : public PausingView {
 public:
  /// Asks the server for the offers and opens the shop with them; without an answer nothing opens.
  static void Open();

  void Init() override;
  void Close() override;
  /// Lists the offers of a known prop at a readable price. Without any the shop closes.
  void SetData(std::vector<ShopItemData> data);

  void Bind(engine::Fields& fields) override;

 private:
  void Update() override;
  void ShopItemOnClick(const ShopItemData& data);
  void OnPaid(const ShopItemData& data, bool ok);

  /// The template of a row.
  std::string m_Item;
  engine::Ref<engine::Node> m_Content;
  engine::Ref<engine::Button> m_CloseBtn;
  engine::Ref<BuyView> m_BuyView;
  engine::Ref<ComgratulationsView> m_ComgratulationsView;
  engine::Ref<Toast> m_Toast;
};

}  // namespace HXGame
