#include "puzzle/flow/GameDataSys.h"

namespace HXGame {

using namespace engine;

void GameDataSys::CreatFile() const {
  if (!Files::Exists(m_Path)) Files::Replace(m_Path, "", /*flush=*/false);
}

std::optional<std::string> GameDataSys::ReadText() const {
  if (!Files::Exists(m_Path)) {
    Log::Error("读取的文件不存在！");
    return std::nullopt;
  }
  auto text = Files::Read(m_Path);
  // What is not a file at all the read has set aside already.
  if (!text && Files::Exists(m_Path)) SetAside("it cannot be opened");
  return text && !text->empty() ? text : std::nullopt;
}

void GameDataSys::WriteText(const std::string& json) const {
  Log::Info("{}", json);
  if (Files::Replace(m_Path, json)) Log::Info("保存成功");
}

void GameDataSys::SetAside(const std::string& reason) const {
  Log::Error("{} is damaged and is set aside: {}", m_Path, reason);
  Files::SetAside(m_Path);
}

}  // namespace HXGame
