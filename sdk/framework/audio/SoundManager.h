#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

class SoundManager : public engine::Component {
 public:
  static SoundManager& _ins();

  /// Plays the button click at full volume, whatever the mutes of `QBAudio`.
  void PlayAudio();

 private:
  void OnCreate() override;
};

}  // namespace Quobin::SDK
