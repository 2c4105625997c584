#include "puzzle/flow/GameDataMgr.h"

#include <algorithm>
#include <limits>

#include "puzzle/flow/GameDataSys.h"

namespace HXGame {

void GameDataMgr::InitData() {
  m_LinkConfigDatas = ExcelSys::Ins().ReadConfigData();
  m_GameJsonData = GameDataSys::Ins().ReadGameData<GameJsonData>().value_or(GameJsonData{});
  // The setters keep these in range, but a file may have been written by hand.
  m_GameJsonData.level = std::max(m_GameJsonData.level, 1);
  for (int* stock : {&m_GameJsonData.jump, &m_GameJsonData.refresh, &m_GameJsonData.boom, &m_GameJsonData.prompt}) {
    *stock = std::max(*stock, 0);
  }
}

GameData GameDataMgr::GetGameData() const {
  const LinkConfigData& row = m_LinkConfigDatas.ForLevel(m_GameJsonData.level);
  return {.level = m_GameJsonData.level,
          .difficulty = static_cast<int>(row.checkerboard),
          .levelTime = static_cast<int>(row.leveltime),
          .boomTime = static_cast<int>(row.boomtime),
          .expand = row.expand};
}

void GameDataMgr::NextLevel() {
  Set(m_GameJsonData.level, std::min(m_GameJsonData.level, std::numeric_limits<int>::max() - 1) + 1);
}

bool GameDataMgr::TakeReceipt(const std::string& receipt) {
  // Only a purchase still in doubt can come again, and only one is in doubt at a time.
  constexpr std::size_t kKept = 16;
  std::vector<std::string>& receipts = m_GameJsonData.receipts;
  if (std::ranges::find(receipts, receipt) != receipts.end()) return false;
  receipts.push_back(receipt);
  if (receipts.size() > kKept) receipts.erase(receipts.begin(), receipts.end() - kKept);
  return true;
}

void GameDataMgr::PassLevel(int level) {
  if (m_GameJsonData.level <= level)
    Set(m_GameJsonData.level, std::min(level, std::numeric_limits<int>::max() - 1) + 1);
}

void GameDataMgr::Set(int& field, int value) {
  field = value;
  GameDataSys::Ins().SaveGameData(m_GameJsonData);
}

}  // namespace HXGame
