#pragma once

#include <vector>

#include "engine/ui/Text.h"

namespace engine {

/// Places the active children of its node, in every frame. It moves them and leaves their sizes alone.
class Layout : public Component {
 public:
  /// Arranges `node` and everything below it now, so that sizes can be read in the same frame.
  static void Rebuild(Node& node);

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void LateUpdate() override;

  Vec2 spacing{0};
  Insets padding;
  /// Where the children stand when there is room to spare.
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  AutoSize autoSize = AutoSize::None;

 protected:
  /// How many children stand side by side.
  [[nodiscard]] virtual int PerRow() const = 0;

 private:
  void Arrange();
};

class Row : public Layout {
  [[nodiscard]] int PerRow() const override;
};

class Column : public Layout {
  [[nodiscard]] int PerRow() const override { return 1; }
};

class Grid : public Layout {
 public:
  void Bind(Fields& fields) override;

  int columns = 2;

 private:
  [[nodiscard]] int PerRow() const override { return columns; }
};

}  // namespace engine
