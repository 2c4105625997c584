/*
 * Fills a friend's row and creates the task rows inside it. The colour type given to the friend is
 * passed on to its tasks, so they match.
 */
#include "sdk/activities/invite/InviteUserItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// Any other type is drawn red.
constexpr int kBlue = 1;

}  // namespace

void InviteTaskItem::Bind(Fields& fields) {
  ENGINE_BIND(fields, titleText, progressText, titleImage, progressImage, finishedMark);
  ENGINE_BIND(fields, titleBlue, titleRed, progressBlue, progressRed);
}

void InviteTaskItem::Init(int type, const InvitationTask& invitationTask) {
  titleImage->SetSprite(type == kBlue ? titleBlue : titleRed);
  progressImage->SetSprite(type == kBlue ? progressBlue : progressRed);
  titleText->SetText(invitationTask.title);
  progressText->SetText(fmt::format("{}/{}", invitationTask.level, invitationTask.levels));
  // The same test that `RankFriends` counts by, so level 5 of 5 is marked finished, and so is a
  // level past the last.
  finishedMark->SetActive(invitationTask.level >= invitationTask.levels);
}

void InviteUserItem::Bind(Fields& fields) {
  ENGINE_BIND(fields, userIdText, bgImage, avatarImage, inviteTaskObj, blueBg, redBg, blueAvatar, redAvatar);
}

// Expects a freshly made item: task rows are added and earlier ones are not cleared, so a second
// call would list both sets.
void InviteUserItem::Init(int type, const InvitationItem& invitationItem) {
  userIdText->SetText(invitationItem.uid);
  bgImage->SetSprite(type == kBlue ? blueBg : redBg);
  avatarImage->SetSprite(type == kBlue ? blueAvatar : redAvatar);
  for (const InvitationTask& task : invitationItem.games) {
    // The row is created under this item's own node, from the bound template.
    const Ref<Node> row = Resources::Instantiate(inviteTaskObj, &GetNode());
    taskItems.emplace_back(row->Require<InviteTaskItem>())->Init(type, task);
  }
}

}  // namespace Quobin::SDK
