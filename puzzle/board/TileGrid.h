#pragma once

#include <vector>

namespace HXGame {

/// Row 0 is the bottom row, column 0 the left one.
struct Cell {
  int row = 0, col = 0;

  friend constexpr Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.col + b.col}; }
  friend constexpr bool operator==(Cell, Cell) = default;
};

/// One value for each cell of a board, its outer ring included.
template <class T>
class CellMap {
 public:
  CellMap() = default;
  CellMap(int rows, int cols, T value = {}) : m_rows(rows), m_cols(cols), m_values(rows * cols, value) {}

  [[nodiscard]] int Rows() const { return m_rows; }
  [[nodiscard]] int Cols() const { return m_cols; }
  [[nodiscard]] bool Contains(Cell c) const { return c.row >= 0 && c.row < m_rows && c.col >= 0 && c.col < m_cols; }
  /// Within the ring.
  [[nodiscard]] bool IsInterior(Cell c) const {
    return c.row > 0 && c.row < m_rows - 1 && c.col > 0 && c.col < m_cols - 1;
  }

  /// Row by row, from the bottom left.
  [[nodiscard]] std::vector<Cell> Cells() const {
    std::vector<Cell> cells;
    cells.reserve(m_values.size());
    for (int row = 0; row < m_rows; ++row) {
      for (int col = 0; col < m_cols; ++col) cells.push_back({row, col});
    }
    return cells;
  }

  [[nodiscard]] T& operator[](Cell c) { return m_values[c.row * m_cols + c.col]; }
  [[nodiscard]] const T& operator[](Cell c) const { return m_values[c.row * m_cols + c.col]; }

  /// The values, in the order of `Cells`.
  [[nodiscard]] auto begin() const { return m_values.begin(); }
  [[nodiscard]] auto end() const { return m_values.end(); }

  friend bool operator==(const CellMap&, const CellMap&) = default;

 private:
  int m_rows = 0, m_cols = 0;
  std::vector<T> m_values;
};

/// A board as the rules see it: the face in each cell, or `kNoTile`.
using TileGrid = CellMap<int>;
inline constexpr int kNoTile = -1;

}  // namespace HXGame
