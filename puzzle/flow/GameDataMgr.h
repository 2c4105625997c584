#pragma once

#include <algorithm>

#include "puzzle/flow/ExcelSys.h"
#include "puzzle/flow/GameData.h"
#include "puzzle/flow/GameJsonData.h"

namespace HXGame {

/// The save record in memory, and the level table. Every setter writes the whole file at once.
class GameDataMgr {
 public:
  [[nodiscard]] static GameDataMgr& Ins() { return engine::Single<GameDataMgr>(); }

  /// Loads the level table, then the save file.
  void InitData();

  [[nodiscard]] const GameJsonData& GetGameJsonData() const { return m_GameJsonData; }
  /// The settings of the saved level.
  [[nodiscard]] GameData GetGameData() const;
  void NextLevel();
  /// False for a purchase whose props were handed over already; otherwise it is noted, and kept by the next save.
  [[nodiscard]] bool TakeReceipt(const std::string& receipt);
  /// Saves the level after `level` as the one to play, unless a later one is saved already: a won level is saved as
  /// soon as it is won, and dealing the next board then does not move on a second time.
  void PassLevel(int level);

  void GuideEnd() { Set(m_GameJsonData.guide, 1); }
  [[nodiscard]] bool GetBoomGuideEnd() const { return m_GameJsonData.boomguide != 0; }
  void BoomGuideEnd() { Set(m_GameJsonData.boomguide, 1); }
  [[nodiscard]] bool GetSocail() const { return m_GameJsonData.socail != 0; }
  void SetSocail(bool offered) { Set(m_GameJsonData.socail, offered); }

  [[nodiscard]] bool GetAudioOff() const { return m_GameJsonData.audio != 0; }
  [[nodiscard]] bool GetSoundEffectOff() const { return m_GameJsonData.soundeffect != 0; }
  [[nodiscard]] bool GetVibrateOff() const { return m_GameJsonData.vibrate != 0; }
  [[nodiscard]] bool GetNoticeOff() const { return m_GameJsonData.notice != 0; }
  void SetAudioOff(bool off) { Set(m_GameJsonData.audio, off); }
  void SetSoundEffectOff(bool off) { Set(m_GameJsonData.soundeffect, off); }
  void SetVibrateOff(bool off) { Set(m_GameJsonData.vibrate, off); }
  void SetNoticeOff(bool off) { Set(m_GameJsonData.notice, off); }

  // The props' stocks, which never go below 0.
  [[nodiscard]] int GetJump() const { return m_GameJsonData.jump; }
  [[nodiscard]] int GetRefresh() const { return m_GameJsonData.refresh; }
  [[nodiscard]] int GetBoom() const { return m_GameJsonData.boom; }
  [[nodiscard]] int GetPrompt() const { return m_GameJsonData.prompt; }
  void SetJump(int stock) { Set(m_GameJsonData.jump, std::max(stock, 0)); }
  void SetRefresh(int stock) { Set(m_GameJsonData.refresh, std::max(stock, 0)); }
  void SetBoom(int stock) { Set(m_GameJsonData.boom, std::max(stock, 0)); }
  void SetPrompt(int stock) { Set(m_GameJsonData.prompt, std::max(stock, 0)); }

  // Which icons have been unveiled.
  [[nodiscard]] bool GetSlots() const { return m_GameJsonData.slots != 0; }
  [[nodiscard]] bool GetCards() const { return m_GameJsonData.cards != 0; }
  [[nodiscard]] bool GetWheel() const { return m_GameJsonData.wheel != 0; }
  [[nodiscard]] bool GetPrize() const { return m_GameJsonData.prize != 0; }
  void SignSlots() { Set(m_GameJsonData.slots, 1); }
  void SignCards() { Set(m_GameJsonData.cards, 1); }
  void SignWheel() { Set(m_GameJsonData.wheel, 1); }
  void SignPrize() { Set(m_GameJsonData.prize, 1); }

 private:
  void Set(int& field, int value);

  GameJsonData m_GameJsonData;
  LinkConfigDatas m_LinkConfigDatas;
};

}  // namespace HXGame
