#pragma once

#include "engine/Engine.h"

namespace KJ {

ENGINE_ENUM(CurrencyUsage, Coin, Money)

/// When it starts, gives its node's image the currency's icon and puts the coin's name for "{0}" in its text.
class CurrencyUtil : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void OnStart() override;

  CurrencyUsage currencyUsage = CurrencyUsage::Coin;
  bool upper = false;
};

}  // namespace KJ
