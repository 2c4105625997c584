#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Painter;

/// A component that draws. Graphics are ordered by camera depth, then sorting order, then their place in the tree.
class Graphic : public Component {
 public:
  [[nodiscard]] Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  void Bind(Fields& fields) override;
  virtual void Paint(Painter& painter) = 0;

  /// Its own sorting order, in place of its canvas's.
  std::optional<int> order;
  /// Null for plain drawing.
  std::shared_ptr<Material> material;
  /// Adds its light to what is behind it.
  bool additive = false;
  /// Takes the touches on its node's rectangle, so that they reach nothing behind it.
  bool blocks = false;
  /// What lies under it changes seldom, as under a window's dim: it is drawn with all of that into
  /// one picture the size of the screen, which stands for them while nothing there changes.
  bool bakes = false;

 private:
  void FileUnder(NodeParts& parts) override;

  Color m_color = kWhite;
};

}  // namespace engine
