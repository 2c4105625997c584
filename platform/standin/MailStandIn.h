#pragma once

#include "platform/MailComposer.h"
#include "platform/standin/Journal.h"

namespace platform {

/// Turns a draft into a mailto link for the `LinkOpener`.
class MailStandIn : public MailComposer {
 public:
  void Compose(const Mail& mail) override;

  Journal<Mail> mails;
};

}  // namespace platform
