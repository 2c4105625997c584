/*
 * Places children in rows of `PerRow`, from the top down and left to right, so that a row, a
 * column and a grid share one algorithm. `Arrange` measures the rows, resizes its own node if
 * asked to, and only then positions the children in what the padding leaves. It reads the sizes
 * that the children have at that moment, so inner nodes should be settled before outer ones.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Starting at minus one gap cancels the gap added before the first node: widths 10 and 20 with a
// gap of 5 give -5 + 15 + 25 = 35.
Vec2 Measure(std::span<Node* const> row, float gap) {
  Vec2 size(-gap, 0);
  for (const Node* node : row) size = {size.x + gap + node->Size().x, std::max(size.y, node->Size().y)};
  return size;
}

}  // namespace

void Layout::Bind(Fields& fields) { ENGINE_BIND(fields, spacing, padding, align, valign, autoSize); }

void Layout::OnEnable() { Arrange(); }

void Layout::LateUpdate() { Arrange(); }

void Layout::Rebuild(Node& node) {
  // Children go first, since the size of a parent can depend on theirs.
  for (Node* child : node.Children()) Rebuild(*child);
  if (auto* text = node.Get<Text>()) text->FitNode();
  if (auto* layout = node.Get<Layout>()) layout->Arrange();
}

void Layout::Arrange() {
  Node& node = GetNode();
  std::vector<Node*> children = node.Children();
  std::erase_if(children, [](const Node* child) { return !child->ActiveSelf(); });

  // At least 1, or a grid with no columns would never get past its first child.
  const std::size_t perRow = std::max(PerRow(), 1);
  std::vector<std::span<Node* const>> rows;
  Vec2 content(0);
  for (std::size_t first = 0; first < children.size(); first += perRow) {
    rows.emplace_back(&children[first], std::min(perRow, children.size() - first));
    const Vec2 size = Measure(rows.back(), spacing.x);
    content = {std::max(content.x, size.x), content.y + size.y + (first ? spacing.y : 0)};
  }

  if (autoSize == AutoSize::Width || autoSize == AutoSize::Both)
    node.SetWidth(content.x + padding.left + padding.right);
  if (autoSize == AutoSize::Height || autoSize == AutoSize::Both)
    node.SetHeight(content.y + padding.top + padding.bottom);

  // Read after the resizing above, which changes this rectangle.
  const Rect outer = node.LocalRect();
  const Rect room{outer.min + Vec2(padding.left, padding.bottom), outer.max - Vec2(padding.right, padding.top)};
  // The enumerators count 0, 1, 2, which makes shares of 0, a half and 1 of the spare room.
  const Vec2 share = Vec2(static_cast<int>(align), static_cast<int>(valign)) * .5f;
  // With 100 of room, 60 of content and Middle, the first row starts 20 below the top.
  float top = room.max.y - (room.Size().y - content.y) * share.y;
  for (const auto row : rows) {
    const Vec2 rowSize = Measure(row, spacing.x);
    // The short last row of a grid keeps to its columns.
    float left = room.min.x + (room.Size().x - (perRow == 1 ? rowSize.x : content.x)) * share.x;
    for (Node* child : row) {
      const Vec2 size = child->Size();
      const Vec2 corner(left, top - size.y - (rowSize.y - size.y) * share.y);
      // A node's position is that of its pivot, not of its corner.
      child->SetLocalPosition(corner + size * child->GetPlacement().pivot);
      left += size.x + spacing.x;
    }
    top -= rowSize.y + spacing.y;
  }
}

int Row::PerRow() const { return std::numeric_limits<int>::max(); }

void Grid::Bind(Fields& fields) {
  Layout::Bind(fields);
  ENGINE_BIND(fields, columns);
}

}  // namespace engine
