#pragma once

#include <string>
#include <vector>

#include "engine/storage/Record.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// One row of the level table. Its place in the table is what counts, not its `level`.
struct LinkConfigData {
  unsigned level = 0;
  /// The board size.
  unsigned checkerboard = 0;
  unsigned leveltime = 0;
  std::vector<std::string> integral;
  /// The slide directions; see `GameData`.
  std::vector<std::string> expand;
  unsigned boomtime = 0;
  std::vector<std::string> gold;

  ENGINE_RECORD(level, checkerboard, leveltime, integral, expand, boomtime, gold)
};

/// The level table. Row 0 is never played.
struct LinkConfigDatas {
  /// Past the last row, the later half of the table repeats.
  [[nodiscard]] const LinkConfigData& ForLevel(int level) const;

  std::vector<LinkConfigData> goods;

  ENGINE_RECORD(goods)
};

class ExcelSys : public ZTBASE::SysBase {
 public:
  [[nodiscard]] static ExcelSys& Ins() { return ZTBASE::SysManager::GetSys<ExcelSys>(ZTBASE::SysEnum::ExcelSys); }

  /// Throws when the table is missing or cannot be played.
  [[nodiscard]] LinkConfigDatas ReadConfigData() const;
};

}  // namespace HXGame
