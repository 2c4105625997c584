/*
 * Turns the scenario's JSON text into a checked `Scenario`. The document is first finished as
 * JSON: the overlay is merged in, `everyRound` is spread over the rounds and picture paths are
 * completed. Only then does a tree of small functions read it, each taking a `ScenarioReader` for
 * one object and returning or filling the matching struct. The reader refuses keys that nobody
 * asked for, so a function that skips a setting in some case also forbids it there. Faults leave
 * as exceptions, so a caller never receives a half-read scenario.
 */
#include "sandbox/Scenario.h"

#include <algorithm>

#include "sandbox/ScenarioReader.h"

namespace sandbox {
namespace {

using Reader = ScenarioReader;
using Type = Prize::Type;

constexpr double kMaxDoubled = 100;
// Stands in for a daily limit that a round or piece module leaves out.
constexpr int kDefaultPerDay = 1000;
constexpr int kMaxDays = 36'500;

template <class T>
using Entry = std::pair<const char*, T>;

// Names outside this table are refused, since `ReadEntrances` asks only for these and the reader
// rejects the rest.
constexpr Entry<int> kEntranceCodes[] = {{"Turntable", 1},
                                         {"Slot", 2},
                                         {"Scratcher", 3},
                                         {"DailyTask", 4},
                                         {"SignIn", 5},
                                         {"WithdrawCoin", 6},
                                         {"WithdrawMoney", 7},
                                         {"Invite", 8},
                                         {"NoviceWithdraw", 9},
                                         {"Fragment", 10},
                                         {"ThreeDayGift", 11},
                                         {"Consume", 12},
                                         {"ScoreArchivement", 13},
                                         {"Bubble", 14},
                                         {"Float", 15},
                                         {"Offline", 16},
                                         {"Pass", 17},
                                         {"Auto", 18},
                                         {"Multiple", 19},
                                         {"WithdrawMoneyCanEnter", 20},
                                         {"WithdrawCoinCanEnter", 21}};

constexpr Entry<RoundKind> kRoundKinds[] = {
    {"box", RoundKind::Box},         {"scratch", RoundKind::Scratch},     {"slot", RoundKind::Slot},
    {"wheel", RoundKind::Wheel},     {"multiple", RoundKind::Multiple},   {"achievement", RoundKind::Achievement},
    {"checkIn", RoundKind::CheckIn}, {"levelGift", RoundKind::LevelGift}, {"threeDayGift", RoundKind::ThreeDayGift},
    {"pieces", RoundKind::Pieces},   {"raffle", RoundKind::Raffle},       {"spin", RoundKind::Spin}};

// The key that holds a prize's amount also tells its asset: `"cents": 250` is an award of 250 in
// cash.
constexpr Entry<Asset> kAssetKeys[] = {{"coins", Asset::Coins}, {"cents", Asset::Cash}, {"props", Asset::Props}};

// Compares each item with the whole list, so the time grows with the square of its length; an
// empty list passes.
template <class Items, class Key>
bool AllDiffer(const Items& items, Key key) {
  return std::ranges::all_of(items, [&](const auto& item) { return std::ranges::count(items, item.*key, key) == 1; });
}

int ReadDays(Reader& in, const std::string& key) {
  const int days = in.Int(key);
  in.Check(days <= kMaxDays, key, "is more than a century");
  return days;
}

/// Whether the client can show and credit `prize` in a round of this kind.
bool Suits(const Prize& prize, RoundKind kind) {
  // A prize that names nothing is a losing slot result and is refused elsewhere; pieces and
  // surprises belong to piece modules, and the gift card to the paid spin.
  switch (prize.type) {
    case Type::Nothing: return kind == RoundKind::Slot;
    case Type::GiftCard: return kind == RoundKind::Spin;
    case Type::Piece:
    case Type::Surprise: return kind == RoundKind::Pieces;
    case Type::Award: break;
  }
  // A spin is stricter about awards than the other kinds: coins in any amount, cash in whole
  // dollars only, and no props. So 300 cents pass and 250 do not.
  if (kind != RoundKind::Spin) return true;
  const auto [asset, amount] = prize.award;
  return asset == Asset::Coins || (asset == Asset::Cash && amount % kCentsPerDollar == 0);
}

// `position` counts from 1 and becomes the id of a prize that gives none.
Prize ReadPrize(Reader& in, int position) {
  Prize prize{.id = std::to_string(in.Int("id", position)),
              .weight = in.Int("weight", 1),
              .title = in.Text("title"),
              .icon = in.Text("icon")};
  // The type starts as Nothing and may be set once, so `coins` beside `cents`, or a piece that is
  // also a gift card, is refused. The empty key makes the message name the prize itself rather
  // than one of its settings.
  const auto setType = [&](Type type) {
    in.Check(prize.type == Type::Nothing, "", "names more than one prize");
    prize.type = type;
  };
  for (const auto& [key, asset] : kAssetKeys) {
    if (!in.Has(key)) continue;
    setType(Type::Award);
    prize.award = {asset, in.Positive(key)};
  }
  prize.piece = in.Text("piece");
  if (!prize.piece.empty()) setType(Type::Piece);
  // A flag written as false sets no type, just as if it were left out.
  if (in.Flag("giftCard")) setType(Type::GiftCard);
  if (in.Flag("surprise")) setType(Type::Surprise);
  return prize;
}

std::vector<Prize> ReadPrizes(Reader& in, RoundKind kind) {
  std::vector<Prize> prizes;
  in.List("prizes", [&](Reader& item) {
    // The size is taken before the prize is added, so the first gets position 1.
    prizes.push_back(ReadPrize(item, static_cast<int>(prizes.size()) + 1));
    item.Check(Suits(prizes.back(), kind), "", "is no prize for this kind of round");
  });
  // A weight of 0 keeps a prize in the list but does not count as winnable, and neither does a
  // surprise. A slot's empty result does count.
  const auto canBeWon = [](const Prize& prize) { return prize.weight > 0 && prize.type != Type::Surprise; };
  in.Check(std::ranges::any_of(prizes, canBeWon), "prizes", "must hold one that can be won");
  // Given ids can clash with those filled in from the position: if the first prize says `"id": 2`
  // and the second says nothing, both are "2" and the list is refused.
  in.Check(AllDiffer(prizes, &Prize::id), "prizes", "must have different ids");
  return prizes;
}

PieceModule ReadPieceModule(Reader& round, const std::string& key, const std::vector<Collectable>& collectables) {
  // `Object` passes over a missing key in silence, which would leave a module without cells; this
  // makes the key compulsory.
  round.Check(round.Has(key), key, "is missing");
  PieceModule module;
  round.Object(key, [&](Reader& in) {
    // The braces fix the order of the reads and must follow the order of the fields in
    // `PieceModule`.
    module = {in.Int("interval"), in.Int("perDay", kDefaultPerDay), ReadPrizes(in, RoundKind::Pieces)};
    for (Prize& cell : module.cells) {
      if (cell.type != Type::Piece) continue;
      const auto whole = std::ranges::find(collectables, cell.piece, &Collectable::id);
      in.Check(whole != collectables.end(), "prizes", "names an unknown collectable: " + cell.piece);
      // A piece is shown as the collectable it belongs to, so any title or icon given on the cell
      // itself is overwritten.
      cell.title = whole->title;
      cell.icon = whole->icon;
    }
  });
  return module;
}

PieceCampaign ReadCampaign(Reader& in) {
  PieceCampaign campaign{.startsAfterDays = ReadDays(in, "startsAfterDays"), .days = ReadDays(in, "days")};
  // The collectables must be read before the two modules, which look up their pieces among them.
  in.Named("collectables", [&](const std::string& id, Reader& item) {
    campaign.collectables.push_back({id, item.Text("title"), item.Text("icon"), item.Int("target")});
  });
  campaign.bubbles = ReadPieceModule(in, "bubbles", campaign.collectables);
  campaign.spins = ReadPieceModule(in, "spins", campaign.collectables);
  return campaign;
}

std::vector<RaffleDraw> ReadDraws(Reader& in) {
  std::vector<RaffleDraw> draws;
  // The member's name is dropped, because a draw is known by its `id`. The name still lets an
  // overlay change one draw, whereas a merge patch can only replace a JSON list whole.
  in.Named("draws", [&](const std::string&, Reader& item) {
    draws.push_back({item.Positive("id"), item.Text("title"), item.Text("icon"), item.Int("cents"),
                     item.Positive("hours"), item.Positive("crowd")});
  });
  in.Check(AllDiffer(draws, &RaffleDraw::id), "draws", "must have different ids");
  return draws;
}

// Kinds that return early have no prize list of their own, so `prizes` in such a round is refused
// as unknown. The others go on to `ReadPrizes`, which demands at least one prize that can be won.
void ReadWhatTheKindAdds(Reader& in, RoundRules& rules) {
  switch (rules.kind) {
    case RoundKind::Multiple:
      rules.scenes = in.Texts("scenes");
      rules.playsPerScene = in.Positive("playsPerScene");
      return;
    case RoundKind::Pieces: rules.campaign = ReadCampaign(in); return;
    case RoundKind::Raffle: rules.draws = ReadDraws(in); return;
    case RoundKind::Achievement: rules.points = in.Ints("points"); break;
    case RoundKind::Spin: rules.costCents = in.Int("cents"); break;
    default: break;
  }
  rules.prizes = ReadPrizes(in, rules.kind);
}

RoundRules ReadRound(Reader& in) {
  const std::string kindName = in.Text("kind");
  // The text is compared, not the pointer, since `kindName` is a `std::string`; case matters.
  const auto kind = std::ranges::find(kRoundKinds, kindName, &Entry<RoundKind>::first);
  // Must come before `kind->second` is read, as an unknown name leaves `kind` at the end of the
  // table.
  in.Check(kind != std::end(kRoundKinds), "kind", "must name a kind of round");

  RoundRules rules{.kind = kind->second,
                   .perDay = in.Int("perDay", kDefaultPerDay),
                   .video = in.Flag("video"),
                   .freePerDay = in.Int("freePerDay"),
                   .interstitialEvery = in.Int("interstitialEvery"),
                   .doubled = in.Number("doubled", kMaxDoubled),
                   .beginCountdown = in.Int("beginCountdown"),
                   .playCountdown = in.Int("playCountdown")};
  // Without `pacing` the defaults of the struct stand, which leave it off.
  in.Object("pacing", [&](Reader& pacing) {
    rules.pacing = {pacing.Flag("on"), pacing.Int("begin"), pacing.Int("close"), pacing.Int("max")};
  });
  ReadWhatTheKindAdds(in, rules);
  return rules;
}

std::map<std::string, RoundRules> ReadRounds(Reader& in) {
  std::map<std::string, RoundRules> rounds;
  in.Named("rounds", [&](const std::string& code, Reader& round) { rounds[code] = ReadRound(round); });

  // A Multiple round is not accepted as a scene, so rounds cannot nest or name themselves.
  const auto isScene = [&](const std::string& code) {
    if (!rounds.contains(code)) return false;
    const RoundKind kind = rounds.at(code).kind;
    return kind == RoundKind::Box || kind == RoundKind::Scratch || kind == RoundKind::Slot || kind == RoundKind::Wheel;
  };
  // Scenes are checked only once all rounds are read, since a round may name one that comes later.
  // Rounds without scenes pass untouched.
  for (const auto& [code, rules] : rounds) {
    in.Check(std::ranges::all_of(rules.scenes, isScene), "rounds." + code + ".scenes",
             "must name box, scratch, slot or wheel rounds");
  }
  return rounds;
}

std::vector<Condition> ReadConditions(Reader& option) {
  std::vector<Condition> conditions;
  option.Object("conditions", [&](Reader& in) {
    // Adds a condition only if its key is present. The conditions keep the order of the calls
    // below, whatever the order in the JSON.
    const auto read = [&](const char* key, std::string count, const char* text) {
      if (in.Has(key)) conditions.push_back({std::move(count), in.Int(key), text});
    };
    // The count to reach is stored by name, here "task/Levels", and not as a number.
    read("levels", counts::Task("Levels"), "Finish levels");
    read("activeDays", counts::kActiveDays, "Play on different days");
    read("videos", counts::kVideos, "Watch videos");
  });
  return conditions;
}

WithdrawLists ReadWithdrawLists(Reader& in) {
  const std::vector<std::string> usualMethods = in.Texts("methods");
  const auto readList = [&](const std::string& key) {
    WithdrawLists::List list;
    in.Named(key, [&](const std::string&, Reader& option) {
      list.push_back({.cents = option.Positive("cents"),
                      .coins = key == "coin" ? option.Positive("coins") : 0,
                      .times = option.Int("times"),
                      .methods = option.Has("methods") ? option.Texts("methods") : usualMethods,
                      .conditions = ReadConditions(option)});
    });
    // A request names its option by the amount alone.
    in.Check(AllDiffer(list, &WithdrawOption::cents), key, "must have different amounts");
    return list;
  };
  // The order must match the declaration in `WithdrawLists`: all five members have the same type,
  // so a swap would compile unnoticed.
  return {readList("cash"), readList("coin"), readList("threeDayGift"), readList("invite"), readList("newUser")};
}

std::vector<Task> ReadTasks(Reader& in, const std::string& key) {
  std::vector<Task> tasks;
  in.Named(key, [&](const std::string& id, Reader& task) {
    tasks.push_back({id, task.Text("title"), task.Int("target"), task.Int("cents"), task.Int("displayCents")});
  });
  return tasks;
}

Invites ReadInvites(Reader& in) {
  // The tasks come first because each friend's progress is read by task id below. Progress on a
  // task that does not exist is therefore refused.
  Invites invites{in.Int("friendsPerCashOut"), ReadTasks(in, "tasks")};
  in.Named("friends", [&](const std::string& id, Reader& progress) {
    Friend& invited = invites.friends.emplace_back(Friend{id});
    for (const Task& task : invites.tasks) invited.progress[task.id] = progress.Int(task.id);
  });
  return invites;
}

void ReadEntrances(Reader& in, Scenario& scenario) {
  // There are three outcomes: true lists the code as shown, false as hidden, and a missing name
  // puts it in neither list. With `"Slot": true, "Pass": false`, 2 is shown and 17 is hidden.
  for (const auto& [name, code] : kEntranceCodes) {
    if (in.Has(name)) (in.Flag(name) ? scenario.shownEntrances : scenario.hiddenEntrances).push_back(code);
  }
}

void ReadScenario(Reader& in, Scenario& scenario) {
  scenario.appKey = in.Text("appKey");
  scenario.appSecret = in.Text("appSecret");
  in.Object("player", [&](Reader& player) {
    scenario.rewardUser = player.Flag("rewardUser");
    scenario.openingCoins = player.Int("coins");
    scenario.openingCents = player.Int("cents");
    scenario.earlierDays = ReadDays(player, "earlierDays");
  });
  in.Object("entrances", [&](Reader& entrances) { ReadEntrances(entrances, scenario); });
  scenario.rounds = ReadRounds(in);
  in.Object("withdraw", [&](Reader& lists) { scenario.withdraw = ReadWithdrawLists(lists); });
  scenario.threeDayTasks = ReadTasks(in, "threeDayTasks");
  scenario.newUserTasks = ReadTasks(in, "newUserTasks");
  in.Object("invites", [&](Reader& invites) { scenario.invites = ReadInvites(invites); });
  in.Named("partners", [&](const std::string& game, Reader& partner) {
    scenario.partners.push_back({game, partner.Texts("icons"), partner.Text("image"), partner.Text("top"),
                                 partner.Text("bottom"), partner.Text("link"), partner.Int("coins"),
                                 partner.Int("cents")});
  });
  in.Object("configs", [&](Reader& configs) {
    // Configs are free-form: each value is kept as JSON text and its inside is not checked.
    // Picture paths in it have already been completed by then.
    for (const auto& code : configs.Keys()) scenario.configs[code] = configs.Raw(code);
  });
}

// Insisting on an object matters for the overlay, since a merge patch that is not an object would
// replace the whole document.
Json ParseObject(const std::string& text) {
  try {
    Json json = Json::parse(text);
    if (json.is_object()) return json;
  } catch (const Json::exception& error) {
    // The library's exceptions do not derive from `std::runtime_error`, which is what callers are
    // promised.
    throw std::runtime_error(std::string("sandbox scenario: not JSON: ") + error.what());
  }
  throw std::runtime_error("sandbox scenario: not a JSON object");
}

void ApplyEveryRound(Json& scenario) {
  if (!scenario.contains("everyRound")) return;
  // A copy, because the original is erased before the patch is used. The erasing is needed too:
  // the reader knows no `everyRound` and would refuse it.
  const Json patch = scenario["everyRound"];
  if (!patch.is_object()) throw std::runtime_error("sandbox scenario: everyRound must be an object");
  scenario.erase("everyRound");
  // The patch wins over a round's own settings: `"perDay": 5` here turns a round's 20 into 5, even
  // if the overlay set that 20.
  for (Json& round : scenario["rounds"]) round.merge_patch(patch);
}

// Walks all values at any depth and edits them in place. Only a text that begins with the prefix
// changes; keys and texts that merely contain it stay as they are.
void CompletePictureAddresses(Json& json, const std::string& url) {
  if (json.is_structured()) {
    for (Json& child : json) CompletePictureAddresses(child, url);
  } else if (json.is_string() && json.get_ref<std::string&>().starts_with(kPicturePrefix)) {
    json.get_ref<std::string&>().insert(0, url);
  }
}

}  // namespace

Scenario ParseScenario(const std::string& defaults, const std::string& overlay, const std::string& url) {
  Json json = ParseObject(defaults);
  // The overlay goes in before the next two steps, so that an `everyRound` or a picture path it
  // brings is handled as well.
  if (!overlay.empty()) json.merge_patch(ParseObject(overlay));
  ApplyEveryRound(json);
  CompletePictureAddresses(json, url);

  Scenario scenario;
  // The path starts empty, so messages name settings from the top, as in `rounds.<code>.perDay`.
  Reader::Read(json, "", [&](Reader& in) { ReadScenario(in, scenario); });
  return scenario;
}

}  // namespace sandbox
