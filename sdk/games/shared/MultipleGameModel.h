#pragma once

#include "sdk/games/shared/InterstitialPacing.h"

namespace Quobin::SDK {

/// The dispatcher's rounds, and the pacing store that the other four report to.
class MultipleGameModel : public SharedModel<MultipleGameModel>, public InterstitialPacing {
 public:
  MultipleGameModel() : InterstitialPacing(PacingStores::kMultiple) {}

  /// The round fetched in advance for a code, if there is one.
  [[nodiscard]] static std::optional<Adv> GetAdv(const std::string& gameCode) { return Inst().mDataDic[gameCode]; }
  static void SaveAdv(const std::string& gameCode, std::optional<Adv> adv) {
    Inst().mDataDic[gameCode] = std::move(adv);
  }
  /// The game time at which the code's last round closed; 0 before the first.
  [[nodiscard]] static double GetPreTime(const std::string& gameCode) { return Inst().timeDic[gameCode]; }
  static void SetPreTime(const std::string& gameCode, double time) { Inst().timeDic[gameCode] = time; }

 private:
  std::map<std::string, std::optional<Adv>> mDataDic;
  std::map<std::string, double> timeDic;
};

/// A model with a pacing store that reports to the dispatcher's, whose controller is therefore registered first.
///
///     class CardGameModel : public PacedModel<CardGameModel, PacingStores::kCard> {};
template <class T, const PacingStore& store>
class PacedModel : public SharedModel<T>, public InterstitialPacing {
 public:
  PacedModel() : InterstitialPacing(store, engine::Instance<MultipleGameModel>().Get()) {}
};

}  // namespace Quobin::SDK
