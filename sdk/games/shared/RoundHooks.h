#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// Where the shared dialogs call the features that are built on them. A feature's controller sets its hook when it is
/// made: `RoundHooks::Inst().checkComment = WhileAlive(&CommentController::CheckComment)`.
struct RoundHooks {
  static RoundHooks& Inst() { return engine::Single<RoundHooks>(); }

  /// The rating check: an award is being claimed in the settle dialog.
  engine::Callback<const Adv&, const DataSourcePtr&> checkComment;
  /// The sign-in's box has opened on this round, and the settle dialog is next.
  engine::Callback<const DataSourcePtr&, const Adv&> signInBoxOpened;
  /// The bubble's box is being refused.
  engine::Action bubbleRefused;
};

/// A base for a controller whose finished rounds the task activities count.
template <class... Args>
class ActivityHooks {
 public:
  /// Listeners stay for as long as their owners; one that is added twice runs twice.
  void RegisterActivityComplete(engine::Callback<Args...> action) { m_listeners.Add(std::move(action)); }
  void NotifyActivityComplete(Args... args) const { m_listeners(args...); }

 private:
  engine::Signal<Args...> m_listeners;
};

}  // namespace Quobin::SDK
