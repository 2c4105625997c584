#pragma once

#include <string_view>

#include "sdk/framework/Quobin.h"

namespace Quobin {

/// The SDK's clips; null for one that is missing.
class QBAudioRes {
 public:
  static SoundPtr GameOpenBox() { return Clip("Common/Audio/GameOpenBox"); }
  static SoundPtr GameSlotStop() { return Clip("Common/Audio/GameSlotStop"); }
  static SoundPtr GameScratching() { return Clip("Common/Audio/GameScratching"); }
  static SoundPtr GameScratchComplete() { return Clip("Common/Audio/GameScratchComplete"); }
  static SoundPtr GameWheel() { return Clip("Common/Audio/GameWheel"); }
  static SoundPtr GameAward() { return Clip("Common/Audio/GameAward"); }
  static SoundPtr GameSettle() { return Clip("Common/Audio/GameSettle"); }
  static SoundPtr GameSettleFireWorks() { return Clip("Common/Audio/GameSettleFireWorks"); }
  /// For buttons that confirm, and for those that close or decline.
  static SoundPtr GameEnsure() { return Clip("Common/Audio/GameEnsure"); }
  static SoundPtr GameCancel() { return Clip("Common/Audio/GameCancel"); }

 private:
  static SoundPtr Clip(std::string_view path) { return Resources::Find<Sound>(path); }
};

}  // namespace Quobin
