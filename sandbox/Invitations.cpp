#include "sandbox/Routes.h"

namespace sandbox {
namespace {

/// The scenario's stand-ins, then the players who really came by this player's code.
std::vector<Friend> FriendsOf(const Call& call) {
  std::vector<Friend> friends = call.scenario.invites.friends;
  for (const Player& player : call.player->Invited()) {
    Friend& invited = friends.emplace_back(Friend{player.UserId()});
    for (const Task& task : call.scenario.invites.tasks)
      invited.progress[task.id] = player.Count(counts::Task(task.id));
  }
  return friends;
}

bool IsDone(const Friend& invited, const std::vector<Task>& tasks) {
  return std::ranges::all_of(tasks, [&](const Task& task) { return invited.progress.at(task.id) >= task.target; });
}

std::int64_t CountDone(const std::vector<Friend>& friends, const std::vector<Task>& tasks) {
  return std::ranges::count_if(friends, [&](const Friend& invited) { return IsDone(invited, tasks); });
}

Json FriendRecord(const Friend& invited, const std::vector<Task>& tasks) {
  Json games = Json::array();
  for (const Task& task : tasks) {
    games.push_back({{"game", task.id},
                     {"title", task.title},
                     {"levels", task.target},
                     {"level", std::min<std::int64_t>(invited.progress.at(task.id), task.target)}});
  }
  return {{"uid", invited.id},
          {"nickname", invited.id},
          {"avatar", ""},
          {"done", IsDone(invited, tasks) ? 1 : 0},
          {"games", std::move(games)}};
}

}  // namespace

std::int64_t InviteCashOutsEarned(const Call& call) {
  const Invites& invites = call.scenario.invites;
  return invites.friendsPerCashOut == 0 ? 0 : CountDone(FriendsOf(call), invites.tasks) / invites.friendsPerCashOut;
}

Json ListInvitations(Call& call) {
  const Invites& invites = call.scenario.invites;
  const std::vector<Friend> friends = FriendsOf(call);
  Json invited = Json::array();
  for (const Friend& each : friends) invited.push_back(FriendRecord(each, invites.tasks));
  return {{"vid", "sandbox"},
          {"targets", invites.friendsPerCashOut},
          {"completed", CountDone(friends, invites.tasks)},
          {"invited", std::move(invited)},
          {"hasQiafan", InviteCashOutsMade(*call.player)}};
}

// The inviter usually plays against another sandbox, so a code that these books do not know is accepted.
Json BindInviter(Call& call) {
  Player& player = *call.player;
  const std::string code = TextField(call.body, "code");
  Require(!code.empty(), Code::BadRequest, "the invite code is empty");
  Require(code != player.InviteCode(), Code::NotOffered, "players cannot invite themselves");
  const std::string bound = player.InviterCode();
  Require(bound.empty() || bound == code, Code::AlreadyDone, "another invite code is bound");
  player.SetInviterCode(code);
  return {};
}

Json CountTask(Call& call) {
  call.player->Add(counts::Task(call.name));
  return {};
}

}  // namespace sandbox
