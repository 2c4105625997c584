#pragma once

#include "engine/storage/Record.h"
#include "puzzle/ztbase/IData.h"

namespace HXGame {

/// The save file. Flags are 0 or 1.
struct GameJsonData : ZTBASE::IData {
  /// 1 means switched off.
  int audio = 0, soundeffect = 0, vibrate = 0, notice = 0;
  int level = 1;
  /// The first-run guide was finished, the bomb guide shown, the rating prompt offered.
  int guide = 0, boomguide = 0, socail = 0;
  /// The stocks of the four props.
  int jump = 3, refresh = 3, boom = 3, prompt = 3;
  /// The icon was unveiled.
  int slots = 0, cards = 0, wheel = 0, prize = 0;
  /// The latest purchases whose props were handed over, so that one settled again after a kill is not paid twice.
  std::vector<std::string> receipts;

  ENGINE_RECORD(audio, soundeffect, vibrate, notice, level, guide, boomguide, socail, jump, refresh, boom, prompt,
                slots, cards, wheel, prize, receipts)
};

}  // namespace HXGame
