#pragma once

#include "sdk/core/server/RoundRecords.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK {

/// One timed draw.
struct RaffleBetItemData {
  int id = 0;
  std::string title, icon;
  /// The price of a ticket, and the length of a round in hours.
  float cost = 0, inteval = 0;
  std::string round;
  /// Scales the number of participants that is shown.
  int npc = 0;
  /// Seconds left when the server answered.
  int ttl = 0;
  /// The player's ticket; empty without one.
  std::string no;
  ENGINE_RECORD(id, title, icon, cost, inteval, round, npc, ttl, no)
};

struct RaffleBetData {
  std::vector<RaffleBetItemData> raffles;
  ENGINE_RECORD(raffles)
};

struct RaffleSpinItemData {
  std::string id, type;
  int amount = 0;
  std::string title, icon;
  ENGINE_RECORD(id, type, amount, title, icon)
};

struct RaffleSpinData {
  float cost = 0;
  /// In the order of the ring.
  std::vector<RaffleSpinItemData> spins;
  /// The prize that was won, in the reply to a spin.
  std::optional<RaffleSpinItemData> spin;
  ENGINE_RECORD(cost, spins, spin)
};

/// The last of a round's extensions that reads as a `T`, whatever its key.
template <class T>
[[nodiscard]] std::optional<T> ReadRaffleExtension(const Adv& adv) {
  std::optional<T> last;
  for (const engine::JsonMember& member : adv.extensions.Members()) {
    if (auto read = SDKMiniJson::Deserialize<T>(member.value)) last = std::move(read);
  }
  return last;
}

}  // namespace Quobin::SDK
