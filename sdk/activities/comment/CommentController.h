#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

class CommentView;

class CommentModel : public SharedModel<CommentModel> {};

/// The rating prompt. `OpenWindow` shows it without any condition.
class CommentController : public ViewController<CommentView> {
 public:
  CommentController();

  /// Asks a player who is doing well and has just claimed this round: once a day at most, three times in all, and
  /// never after a rating. An iPhone gets the store's own prompt, two days apart, in place of the window.
  void CheckComment(const Adv& adv, const DataSourcePtr& dataSource);
};

}  // namespace Quobin::SDK
