#pragma once

#include "sdk/games/shared/MultipleGameModel.h"
#include "sdk/games/shared/RoundHooks.h"

namespace Quobin::SDK {

class BoxGameView;

/// The latest round of each box code, and the boxes' pacing.
class BoxGameModel : public PacedModel<BoxGameModel, PacingStores::kBox> {
 public:
  void AddAdConfig(const std::string& code, const Adv& adv) { mAdConfigDic[code] = adv; }
  /// Nothing, and a log line, for a code that has no round yet.
  [[nodiscard]] std::optional<Adv> GetAdsConfig(const std::string& code) const;

 private:
  std::map<std::string, Adv> mAdConfigDic;
};

/// The pop-up with a box to unlock. Its activity listeners hear the game code when the box's award is claimed.
class BoxGameController : public ViewController<BoxGameView>, public ActivityHooks<const std::string&> {
 public:
  BoxGameController();

  /// Reports `OnOpen`; `OnShow` is the caller's to report. The sign-in's box unlocks itself.
  void Show(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp, const std::string& title = {});
  /// Closes the pop-up if it shows that code, and reports nothing.
  void Remove(eGameCode gameCode);
  /// `action` hears the game code of each box that is refused.
  void RegisterNothanks(engine::Callback<const std::string&> action) { nothanksBtnClick.Add(std::move(action)); }
  /// Makes the no-thanks button opaque or transparent, for a window that opens over the pop-up.
  void SetBtnCloseState(bool visiable);

  /// For the window: these concern the round that was shown last.
  void SendEndGame(engine::Callback<const Adv&> act, engine::Callback<const std::string&> faildBack);
  void NoThanks();
  void ActivityComplete();

  void AddInterstitial(eGameCode gameCode, int value);
  void AddInteinterstitialMax(eGameCode gameCode, int value);
  void AddInterstitialClose(eGameCode gameCode, int value);
  void AddInterstitialBegin(eGameCode gameCode, int value);

 private:
  DataSourcePtr dataSource;
  ViewDelegarePtr mViewImp;
  engine::Signal<const std::string&> nothanksBtnClick;
};

}  // namespace Quobin::SDK
