#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/storage/OrderedMap.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Events that go to the attribution service alone, and the player's invite links.
class AppsFlyerAdapter {
 public:
  /// Receives the link, which is empty when there is none.
  using LinkCallback = engine::Callback<const std::string&>;

  static void Track(const std::string& eventName, const std::optional<engine::StringMap>& values = {});

  /// Answers exactly once: at once when no link id is configured or the link was made before, else in a later frame.
  static void GenerateInviteLink(const std::string& oneLinkId, const std::string& inviteCode,
                                 LinkCallback completeCallback = {});
  static void GenerateInviteLink(const std::string& oneLinkId, const std::string& inviteCode,
                                 const std::optional<engine::StringMap>& extendDict, LinkCallback completeCallback);

  /// `inviteKey` is the preference that the link is kept under.
  static void onInviteLinkGenerated(const std::string& inviteKey, const std::string& link);
  static void onInviteLinkGeneratedFailure(const std::string& inviteKey, const std::string& error);
  static void onOpenStoreLinkGenerated(const std::string& /*link*/) {}

 private:
  static void Answer(const std::string& inviteKey, const std::string& link);

  /// Who waits for each link that is being made.
  std::map<std::string, engine::Signal<const std::string&>> generateUserInviteLinkCallback;
};

}  // namespace Quobin::SDK
