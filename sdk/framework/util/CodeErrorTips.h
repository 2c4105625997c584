#pragma once

#include <map>
#include <string>

#include "engine/storage/Record.h"

struct ErrorCodeConfig {
  int code = 0;
  std::string message;
  ENGINE_RECORD(code, message)
};

/// The texts that a player is shown for the server's error codes.
class CodeErrorTips {
 public:
  /// Empty for a code that has none.
  [[nodiscard]] static std::string GetTips(int code);
  /// Reads the table afresh.
  static void Add();

 private:
  std::map<int, std::string> mDic;
};
