#pragma once

#include "platform/LinkOpener.h"
#include "platform/standin/Journal.h"

namespace platform {

/// Hands web and mail links to the desktop, but only when a person is playing. A desktop has no store.
class LinkStandIn : public LinkOpener {
 public:
  bool Open(const std::string& link) override;

  /// With false, no app handles any link.
  bool opens = true;
  /// The links of a kind that may be opened.
  Journal<std::string> links;
};

}  // namespace platform
