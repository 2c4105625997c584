#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace HXGame {

/// One item of the shop's catalogue, as the server sends it.
struct ShopItemData {
  /// The prop: 1 jump-over, 2 refresh, 3 bomb, 4 prompt.
  int id = 0;
  std::string title;
  int amount = 0;
  /// "GOLD" or "USD".
  std::string currencyType;
  /// A decimal number.
  std::string price;
  std::string description;
  std::string imageUrl;

  ENGINE_RECORD(id, title, amount, currencyType, price, description, imageUrl)
};

}  // namespace HXGame
