#pragma once

#include "engine/core/Object.h"
#include "platform/ShareSheet.h"
#include "platform/standin/Journal.h"

namespace engine {
class Node;
}

namespace platform {

/// The sheet "ShareSheet", with the buttons "Share" and "Cancel". For a person, sharing copies the text.
class ShareStandIn : public ShareSheet, public engine::Object {
 public:
  static constexpr const char* kTarget = "clipboard";

  void Share(ShareContent content, Done done) override;

  Journal<ShareContent> shares;

 private:
  void Finish(ShareResult result);

  engine::Ref<engine::Node> m_sheet;
  Done m_done;
};

}  // namespace platform
