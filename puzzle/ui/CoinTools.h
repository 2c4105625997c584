#pragma once

#include <array>
#include <string>

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// A reward's amount, which rises and fades.
class TextTools : public engine::Component {
 public:
  void SetText(float num);
  /// Destroys the node at the end.
  void Move();

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> m_Text;
};

enum class PropEnum { Coin, Cash, JumpOver, Refresh, Boom, Prompt };

/// Flies pictures of a reward to its counter. The reward itself is credited elsewhere.
class CoinTools : public engine::Component {
 public:
  [[nodiscard]] static engine::Ref<CoinTools>& ins() { return engine::Instance<CoinTools>(); }

  /// Flies `num` of a reward from `target`. `type` is the asset type of coins or cash, or else a prop's id.
  void ChangeType(float num, int type, engine::Node& target);

  void Bind(engine::Fields& fields) override;

  /// The kind and the start of the last flight.
  PropEnum m_PropEnum = PropEnum::Coin;
  engine::Ref<engine::Node> m_StartTarget;

 private:
  struct Flight {
    engine::SpritePtr item;
    engine::Ref<engine::Node> target;
  };

  void OnCreate() override { ins() = this; }

  engine::Routine Stream(Flight flight, engine::Vec2 start, float num);
  void Fly(const Flight& flight, engine::Vec2 start);

  /// By `PropEnum`.
  std::array<Flight, 6> m_Flights;
  /// The template of the amount.
  std::string m_TextItem;
  /// The pictures in a stream of coins or cash.
  int m_index = 10;
};

}  // namespace HXGame
