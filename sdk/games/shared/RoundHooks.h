#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// Where the shared dialogs call the features that are built on them. A feature's controller sets its hook when it is
/// made: `RoundHooks::Inst().checkComment = WhileAlive(&CommentController::CheckComment)`.
struct RoundHooks {
  static RoundHooks& Inst() { return Single<RoundHooks>(); }

  /// The rating check: an award is being claimed in the settle dialog.
  Callback<const Adv&, const DataSourcePtr&> checkComment;
  /// The sign-in's box has opened on this round, and the settle dialog is next.
  Callback<const DataSourcePtr&, const Adv&> signInBoxOpened;
  /// The bubble's box is being refused.
  Action bubbleRefused;
};

/// A base for a controller whose finished rounds the task activities count.
template <class... Args>
class ActivityHooks {
 public:
  /// Listeners stay for as long as their owners; one that is added twice runs twice.
  void RegisterActivityComplete(Callback<Args...> action) { m_listeners.Add(std::move(action)); }
  void NotifyActivityComplete(Args... args) const { m_listeners(args...); }

 private:
  Signal<Args...> m_listeners;
};

}  // namespace Quobin::SDK
