#pragma once

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// A stop on the score slider: a threshold under one of two looks.
class Milestone : public engine::Component {
 public:
  void SetTarget(float target);
  /// How wide it stands in the row: its picture, or its label if that is wider.
  [[nodiscard]] float Breadth() const;

 protected:
  void BindLooks(engine::Fields& fields, std::string_view first, std::string_view second);
  void ShowSecondLook(bool second);

 private:
  engine::Ref<engine::Node> m_FirstLook, m_SecondLook;
  engine::Ref<engine::Text> targetText;
};

/// An achievement box.
class BoxTools : public Milestone {
 public:
  void OpenBox() { ShowSecondLook(true); }
  void CloseBox() { ShowSecondLook(false); }
  void SetPosition(engine::Vec2 pos) { GetNode().SetLocalPosition(pos); }

  void Bind(engine::Fields& fields) override { BindLooks(fields, "m_Close", "m_Open"); }
};

/// The box at the end of the slider.
class CashBoxTools : public Milestone {
 public:
  void ChangeBox() { ShowSecondLook(false); }
  void ChangeCash() { ShowSecondLook(true); }

  void Bind(engine::Fields& fields) override { BindLooks(fields, "m_Box", "m_Cash"); }
};

}  // namespace HXGame
