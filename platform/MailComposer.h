#pragma once

#include <string>
#include <vector>

namespace platform {

struct Mail {
  std::string to;
  std::vector<std::string> cc;
  std::string subject, body;
  /// For a system that lets the player choose among apps: the content's type, and the chooser's title.
  std::string type, chooserTitle;
};

class MailComposer {
 public:
  virtual ~MailComposer() = default;
  static MailComposer& Inst();

  /// Hands a draft to the player's mail app. Throws when there is none.
  virtual void Compose(const Mail& mail) = 0;
};

}  // namespace platform
