#pragma once

#include "sdk/games/shared/MultipleGameModel.h"

namespace Quobin::SDK {

/// Lets the server choose the reward game. It keeps a round in advance for each of its codes, and the names in that
/// round's `extensions` say which games open. They are played under the dispatcher's code.
class MultipleGameController : public BaseController {
 public:
  MultipleGameController();

  /// Under the code "multiple".
  void Show(const ViewDelegarePtr& viewImp);
  /// A game's close is reported to the delegate of the latest request, even if that request was refused. A round that
  /// names no game reports nothing.
  void Show(const std::string& gameCode, const ViewDelegarePtr& viewImp);
  /// Dispatches the code's round for the latest request, once the cool-down is over.
  void Show(const std::string& gameCode);
  /// The code has no round until the reply.
  void SendBegin(const std::string& gameCode);
  /// Closes the games that were opened under the code "multiple".
  void Remove();

 private:
  void Preload();
  void OnNewDay();
  void RefuseWithoutRound(const std::string& gameCode);
  [[nodiscard]] bool IsCoolingDown(const std::string& gameCode, const Adv& adv) const;
  void OnGameClosed(const std::string& gameCode, DismissReason reason);

  std::shared_ptr<View_ViewImp> mViewImp = std::make_shared<View_ViewImp>(nullptr);
  /// From the first dispatch on, the cool-down is `play_countdown` in place of `begin_countdown`.
  bool opened = false;
  /// The latest begin reply, of whichever code.
  std::optional<ExcitationRewardRes> mData;
};

}  // namespace Quobin::SDK
