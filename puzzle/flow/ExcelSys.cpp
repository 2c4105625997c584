/*
 * Reads the level table from JSON, refuses one that cannot be played, and finds the row for a
 * level number.
 */
#include "puzzle/flow/ExcelSys.h"

#include <stdexcept>

#include "puzzle/flow/GameConfig.h"

namespace HXGame {

using namespace engine;

namespace {

constexpr auto kTableFile = "ExcelConfig.json";

[[noreturn]] void Reject(std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", kTableFile, problem));
}

}  // namespace

const LinkConfigData& LinkConfigDatas::ForLevel(int level) const {
  const int last = static_cast<int>(goods.size()) - 1;
  if (level <= last) return goods.at(level);
  // With rows 0 to 10, rows 6 to 10 repeat: level 11 plays row 6, level 13 row 8 and level 16 row
  // 6 again.
  const int firstRepeated = last / 2 + 1;
  return goods.at(firstRepeated + (level - firstRepeated) % (last - firstRepeated + 1));
}

LinkConfigDatas ExcelSys::ReadConfigData() const {
  const auto text = Resources::ReadText(kTableFile);
  if (!text) Reject("the file is missing");
  std::string error;
  auto table = FromJson<LinkConfigDatas>(*text, &error);
  if (!table) Reject(error);
  // Row 0 alone would also make the divisor in ForLevel zero.
  if (table->goods.size() < 2) Reject("it has no level");
  for (const LinkConfigData& row : table->goods) {
    if (row.checkerboard >= GameConfig::Row.size()) Reject(fmt::format("level {} has no such board size", row.level));
  }
  return std::move(*table);
}

}  // namespace HXGame
