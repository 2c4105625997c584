#pragma once

#include <string_view>

#include "sdk/framework/Quobin.h"

namespace Quobin {

/// The SDK's clips; null for one that is missing.
class QBAudioRes {
 public:
  static engine::SoundPtr GameOpenBox() { return Clip("Common/Audio/GameOpenBox"); }
  static engine::SoundPtr GameSlotStop() { return Clip("Common/Audio/GameSlotStop"); }
  static engine::SoundPtr GameScratching() { return Clip("Common/Audio/GameScratching"); }
  static engine::SoundPtr GameScratchComplete() { return Clip("Common/Audio/GameScratchComplete"); }
  static engine::SoundPtr GameWheel() { return Clip("Common/Audio/GameWheel"); }
  static engine::SoundPtr GameAward() { return Clip("Common/Audio/GameAward"); }
  static engine::SoundPtr GameSettle() { return Clip("Common/Audio/GameSettle"); }
  static engine::SoundPtr GameSettleFireWorks() { return Clip("Common/Audio/GameSettleFireWorks"); }
  /// For buttons that confirm, and for those that close or decline.
  static engine::SoundPtr GameEnsure() { return Clip("Common/Audio/GameEnsure"); }
  static engine::SoundPtr GameCancel() { return Clip("Common/Audio/GameCancel"); }

 private:
  static engine::SoundPtr Clip(std::string_view path) { return engine::Resources::Find<engine::Sound>(path); }
};

}  // namespace Quobin
