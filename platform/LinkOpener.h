#pragma once

#include <string>

namespace platform {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  static LinkOpener& Inst();

  /// Opens a web, mail or store link in the app that handles it. False for any other link, or when no app does.
  virtual bool Open(const std::string& link) = 0;
};

}  // namespace platform
