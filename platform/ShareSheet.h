#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace platform {

struct ShareContent {
  std::string subject, text;
  /// A file to attach; empty for none.
  std::string filePath;
};

enum class ShareResult { Unknown, Shared, NotShared };

class ShareSheet {
 public:
  /// Receives the result and the app that the player chose, if any.
  using Done = engine::Callback<ShareResult, const std::string&>;

  virtual ~ShareSheet() = default;
  static ShareSheet& Inst();

  /// Answers exactly once, in a later frame.
  virtual void Share(ShareContent content, Done done) = 0;
};

}  // namespace platform
