#pragma once

#include <optional>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// Reads and writes the save file.
class GameDataSys : public ZTBASE::SysBase {
 public:
  static constexpr auto kFileName = "GameData.json";

  [[nodiscard]] static GameDataSys& Ins() {
    return ZTBASE::SysManager::GetSys<GameDataSys>(ZTBASE::SysEnum::GameDataSys);
  }

  /// Nothing when the file is missing, empty or damaged; a damaged one is set aside.
  template <class T>
  [[nodiscard]] std::optional<T> ReadGameData() const {
    const auto text = ReadText();
    if (!text) return std::nullopt;
    std::string error;
    auto data = engine::FromJson<T>(*text, &error);
    if (!data) SetAside(error);
    return data;
  }

  /// Replaces the file. A failure is logged and leaves it as it was.
  template <class T>
  void SaveGameData(const T& data) const {
    WriteText(engine::ToJson(data));
  }

  /// Makes an empty file, unless there is one.
  void CreatFile() const;

 private:
  [[nodiscard]] std::optional<std::string> ReadText() const;
  void WriteText(const std::string& json) const;
  void SetAside(const std::string& reason) const;

  std::string m_Path = engine::Files::InDataFolder(kFileName);
};

}  // namespace HXGame
