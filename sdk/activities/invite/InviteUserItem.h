#pragma once

#include "sdk/core/server/ActivityRecords.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// One task of an invited friend. Rows of `type` 1 are blue, and all others red.
class InviteTaskItem : public engine::Component {
 public:
  void Init(int type, const InvitationTask& invitationTask);

 private:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Text> titleText, progressText;
  engine::Ref<engine::Image> titleImage, progressImage;
  engine::Ref<engine::Node> finishedMark;
  engine::SpritePtr titleBlue, titleRed, progressBlue, progressRed;
};

/// An invited friend, with a row for each task.
class InviteUserItem : public engine::Component {
 public:
  void Init(int type, const InvitationItem& invitationItem);

 private:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Text> userIdText;
  engine::Ref<engine::Image> bgImage, avatarImage;
  /// The path of the task row's template.
  std::string inviteTaskObj;
  engine::SpritePtr blueBg, redBg, blueAvatar, redAvatar;
  std::vector<engine::Ref<InviteTaskItem>> taskItems;
};

}  // namespace Quobin::SDK
