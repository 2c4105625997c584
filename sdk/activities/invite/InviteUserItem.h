#pragma once

#include "sdk/core/server/ActivityRecords.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// One task of an invited friend. Rows of `type` 1 are blue, and all others red.
class InviteTaskItem : public Component {
 public:
  void Init(int type, const InvitationTask& invitationTask);

 private:
  void Bind(Fields& fields) override;

  Ref<Text> titleText, progressText;
  Ref<Image> titleImage, progressImage;
  Ref<Node> finishedMark;
  SpritePtr titleBlue, titleRed, progressBlue, progressRed;
};

/// An invited friend, with a row for each task.
class InviteUserItem : public Component {
 public:
  void Init(int type, const InvitationItem& invitationItem);

 private:
  void Bind(Fields& fields) override;

  Ref<Text> userIdText;
  Ref<Image> bgImage, avatarImage;
  /// The path of the task row's template.
  std::string inviteTaskObj;
  SpritePtr blueBg, redBg, blueAvatar, redAvatar;
  std::vector<Ref<InviteTaskItem>> taskItems;
};

}  // namespace Quobin::SDK
