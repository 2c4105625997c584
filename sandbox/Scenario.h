#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/Award.h"

namespace sandbox {

/// In a scenario, a text that begins like this is the address of one of the sandbox's own pictures.
inline constexpr std::string_view kPicturePrefix = "/pictures/";

/// The names of the player's counts that more than one feature reads.
namespace counts {
inline constexpr const char* kActiveDays = "activeDays";
inline constexpr const char* kVideos = "videos";
inline constexpr const char* kGiftCards = "giftCards";
inline constexpr const char* kThreeDayGift = "threeDayGift";
/// When the player's latest request came, and whether a time away long enough for the offline gift came before it.
inline constexpr const char* kLastRequestAt = "lastRequestAt";
inline constexpr const char* kAwayLongEnough = "awayLongEnough";
inline constexpr const char* kSpends = "spends";
[[nodiscard]] inline std::string Task(const std::string& id) { return "task/" + id; }
}  // namespace counts

/// The round that pays for time away.
inline constexpr const char* kOfflineGift = "daverevi__offlinegift";

/// What a gift card from the paid spin is worth; the client claims no other amount.
inline constexpr std::int64_t kGiftCardCents = 100;

struct Prize {
  enum class Type { Nothing, Award, GiftCard, Piece, Surprise };

  Type type = Type::Nothing;
  Award award;
  std::string piece;  ///< The collectable that a piece belongs to.
  std::string id;
  std::int64_t weight = 1;
  std::string title;
  std::string icon;
};

/// When refusing a round earns an interstitial.
struct Pacing {
  bool on = false;
  int begin = 0;
  int close = 0;
  int max = 0;
};

struct Collectable {
  std::string id;
  std::string title;
  std::string icon;
  int target = 0;
};

struct PieceModule {
  int interval = 0;
  int perDay = 0;
  std::vector<Prize> cells;
};

struct PieceCampaign {
  int startsAfterDays = 0;
  int days = 0;
  PieceModule bubbles;
  PieceModule spins;
  std::vector<Collectable> collectables;
};

struct RaffleDraw {
  int id = 0;
  std::string title;
  std::string icon;
  std::int64_t cents = 0;
  int hours = 0;
  int crowd = 0;
};

enum class RoundKind {
  Box,
  Scratch,
  Slot,
  Wheel,
  Multiple,
  Achievement,
  CheckIn,
  LevelGift,
  ThreeDayGift,
  Pieces,
  Raffle,
  Spin
};

/// What one game code offers.
struct RoundRules {
  RoundKind kind = RoundKind::Box;
  int perDay = 0;
  bool video = false;
  int freePerDay = 0;
  int interstitialEvery = 0;
  double doubled = 0;
  int beginCountdown = 0;
  int playCountdown = 0;
  Pacing pacing;
  std::vector<Prize> prizes;

  std::vector<std::string> scenes;  ///< Multiple
  int playsPerScene = 0;            ///< Multiple
  std::vector<int> points;          ///< Achievement
  std::int64_t costCents = 0;       ///< Spin
  std::vector<RaffleDraw> draws;    ///< Raffle
  PieceCampaign campaign;           ///< Pieces
};

struct Condition {
  std::string count;
  int target = 0;
  std::string text;
};

struct WithdrawOption {
  std::int64_t cents = 0;
  std::int64_t coins = 0;  ///< The price of an option of the coin list.
  int times = 0;           ///< How often one player may take it; 0 without limit.
  std::vector<std::string> methods;
  std::vector<Condition> conditions;
};

struct WithdrawLists {
  using List = std::vector<WithdrawOption>;
  List cash, coin, threeDayGift, invite, newUser;
};

struct Task {
  std::string id;
  std::string title;
  int target = 0;
  std::int64_t cents = 0;         ///< Three-day gift only
  std::int64_t displayCents = 0;  ///< Three-day gift only
};

/// An invited friend, and how far along each task.
struct Friend {
  std::string id;
  std::map<std::string, std::int64_t> progress;
};

struct Invites {
  int friendsPerCashOut = 0;
  std::vector<Task> tasks;
  std::vector<Friend> friends;
};

struct Partner {
  std::string game;
  std::vector<std::string> icons;
  std::string image;
  std::string top;
  std::string bottom;
  std::string link;
  std::int64_t coins = 0;
  std::int64_t cents = 0;
};

/// Everything that the sandbox offers; docs/sandbox.md describes the JSON.
struct Scenario {
  std::string appKey;
  std::string appSecret;

  std::int64_t openingCoins = 0;
  std::int64_t openingCents = 0;
  int earlierDays = 0;

  bool rewardUser = false;
  std::vector<int> shownEntrances;
  std::vector<int> hiddenEntrances;

  std::map<std::string, RoundRules> rounds;
  WithdrawLists withdraw;
  std::vector<Task> threeDayTasks;
  std::vector<Task> newUserTasks;
  Invites invites;
  std::vector<Partner> partners;
  std::map<std::string, std::string> configs;  ///< JSON text by business code.
};

/// Lays the merge patch `overlay` over `defaults` and checks the result whole, so that no request meets a bad value.
/// Throws `std::runtime_error` naming the first fault. Pictures get their full address under `url`.
[[nodiscard]] Scenario ParseScenario(const std::string& defaults, const std::string& overlay, const std::string& url);

}  // namespace sandbox
