#include "sdk/core/server/ServerNet.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/Ledger.h"
#include "sdk/core/server/NewestRecords.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/ServerClock.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK::Server {

using namespace engine;

namespace {

constexpr std::string_view kInviteBoundKey = "BindInviteCode";
/// A record's stamp starts with Unix seconds.
constexpr std::size_t kStampDigits = 10;
constexpr bool kReconnect = true, kNoReconnect = false;
/// The withdraw form's own words for a request that was booked.
constexpr const char* kWithdrawn = "Successfully,Please wait 7 working days.";

/// What a success must carry to count as one.
enum class Needs { Nothing, Data, Round };

bool Carries(const JsonValue& data, Needs needs) {
  return needs == Needs::Nothing || !(needs == Needs::Round ? data["adv"] : data).IsNull();
}

/// A round's lists are read, copied and shown by its windows, in the frame; none shows more than this many entries of
/// a list.
constexpr std::size_t kMostListEntries = 200;

/// `value` with each list cut to its first `most` entries.
JsonValue Shortened(const JsonValue& value, std::size_t most, const std::string& path) {
  if (!value.IsArray() && !value.IsObject()) return value;
  JsonValue shortened(value.GetKind());
  if (value.IsArray()) {
    const std::size_t count = value.Items().size();
    if (count > most)
      Log::Error("The server sent {} entries in {}, of which only the first {} are read", count, path, most);
    for (std::size_t i = 0; i < std::min(count, most); ++i) {
      shortened.Append(Shortened(value.Items()[i], most, fmt::format("{}[{}]", path, i)));
    }
    return shortened;
  }
  for (const auto& [key, member] : value.Members()) shortened.Set(key, Shortened(member, most, path + "." + key));
  return shortened;
}

/// A JSON text with each list within it cut so; any other text as it is.
std::string Shortened(const std::string& text, const std::string& path) {
  const std::optional<JsonValue> value = text.find('[') == text.npos ? std::nullopt : JsonValue::Parse(text);
  if (!value) return text;
  const JsonValue shortened = Shortened(*value, kMostListEntries, path);
  return shortened == *value ? text : shortened.Dump();
}

/// Replies whose every entry counts: a history shows all its records, and the invite page ranks all its friends as it
/// is read.
template <class Res>
constexpr bool kReadWhole = std::is_same_v<Res, WithdrawRecordResponse> || std::is_same_v<Res, InvitationResponse>;

/// Runs where the frame does not wait, so it asks the runtime for nothing.
template <class Res>
Res Read(const RawReply& raw, Needs needs = Needs::Data) {
  Res res{{raw.code, raw.msg}, {}};
  res.unanswered = raw.unanswered;
  if (!res.Succeeded()) return res;
  std::string error = "no record";
  const JsonValue shortened = kReadWhole<Res> ? JsonValue() : Shortened(raw.data, kMostListEntries, "data");
  const JsonValue& data = kReadWhole<Res> ? raw.data : shortened;
  if (Carries(data, needs) && ReadJson(data, res.data, &error)) {
    if constexpr (requires { res.data.adv.extensions_json; }) {
      // Texts of JSON that the windows read as they open.
      ExtensionsJson& texts = res.data.adv.extensions_json;
      texts.action = Shortened(texts.action, "data.adv.extensions_json.action");
      texts.subAction = Shortened(texts.subAction, "data.adv.extensions_json.subAction");
    }
    return res;
  }
  Log::Warning("JSON解析异常:{}", error);
  // The server took it, so its books show what the reply could not say.
  Res unreadable{{MsgAckRoot::kUnreadable, "解析失败"}, {}};
  unreadable.unanswered = true;
  return unreadable;
}

/// For `HttpProcess`, which reads a reply where the frame does not wait.
template <class Res, Needs needs = Needs::Data>
Res ReadAs(const RawReply& raw) {
  return Read<Res>(raw, needs);
}

/// A payment's reply as the ledger takes it, with its record read beside it where the frame does not wait.
template <class Res>
struct ReadPayment : RawReply {
  Res read;
};

template <class Res, Needs needs>
ReadPayment<Res> ReadPaymentOf(const RawReply& raw) {
  return {raw, Read<Res>(raw, needs)};
}

/// A request that moves money: a lost reply is settled by asking the server, and none is sent while one is. `back`
/// gets the reply and its record.
template <class Res, Needs needs = Needs::Data>
void PostMoney(std::string api, JsonValue req, Stake stake, std::function<void(const RawReply&, const Res&)> back,
               bool showloading = false) {
  // The same request is the same payment; a digest, so that no receiving account is kept.
  std::string identity = GameUtils::MD5String(api + " " + req.Dump());
  // The server's reply while the ledger hands it on, which it does as it came: a reply that the ledger makes itself,
  // from its books or for a failure, is another, and is read in the frame.
  auto given = std::make_shared<const ReadPayment<Res>*>(nullptr);
  auto post = [api = std::move(api), req = std::move(req), showloading, given](Callback<const RawReply&> answered) {
    HttpProcess::Post<RawReply, ReadPayment<Res>>(
        api, req, &ReadPaymentOf<Res, needs>,
        [given, answered = std::move(answered)](const ReadPayment<Res>& reply) {
          *given = &reply;
          Guarded([&] { answered(reply); });
          *given = nullptr;
        },
        kNoReconnect, showloading);
  };
  const auto read = [given, back = std::move(back)](const RawReply& raw) {
    if (*given == &raw) return back(raw, (*given)->read);
    back(raw, Read<Res>(raw, needs));
  };
  Ledger::Inst().Send(std::move(identity), std::move(stake), std::move(post), read);
}

/// For a payment whose caller reads only whether it went through.
auto Answered(Callback<const MsgAckRoot&> act) {
  return [act = std::move(act)](const RawReply& raw, const RawReply&) { act(raw); };
}

void PostForCode(const char* api, const auto& req, Callback<int> act) {
  HttpProcess::Post<MsgAckRoot>(api, req, [act = std::move(act)](const MsgAckRoot& res) { act(res.code); });
}

/// `text` as one segment of a path. Dots alone would step through the path, so those are escaped too.
std::string PathSegment(std::string_view text) {
  const bool onlyDots = text.find_first_not_of('.') == text.npos;
  std::string segment;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    const bool plain = (byte < 0x80 && std::isalnum(byte)) || ch == '-' || ch == '_' || (ch == '.' && !onlyDots);
    segment += plain ? std::string(1, ch) : fmt::format("%{:02X}", byte);
  }
  return segment;
}

/// The multiple that the server last offered for each game's doubling, kept for a settle whose reply is lost, in this
/// run or a later one.
/// A round's `ttl` is what is left of the server's day, which the server's summer time moves. Only a prompt reply
/// tells it: one that waited through a sleep or the background is as old as that.
constexpr double kPromptReply = 60;

void LearnDayEnd(const Adv& round, double askedAt) {
  if (engine::Clock::Inst().BootTime() - askedAt > kPromptReply || round.ttl <= 0) return;
  if (ServerClock::Inst().LearnDayEnd(round.ttl)) {
    WMDebug::Log("ServerNet->the server's zone has moved its clock to " + ServerClock::Inst().Now()->ToString());
  }
}

std::string DoubledKey(const std::string& game) { return "LastDoubled_" + game; }
float LastDoubled(const std::string& game) { return Preferences::Inst().GetFloat(DoubledKey(game)); }
void NoteDoubled(const std::string& game, float doubled) {
  if (doubled != LastDoubled(game)) Preferences::Inst().SetFloat(DoubledKey(game), doubled);
}

/// The prize that each game's latest settle in this run paid, which its doubling multiplies.
struct SettledPrizes {
  std::map<std::string, Balances> byGame;
};

std::map<std::string, Balances>& LastPrizes() { return Single<SettledPrizes>().byGame; }

/// A level gift's entry in its round's `extensions`.
struct LevelGift {
  struct Award {
    int awardType = 0;
    std::string currency;
    double amount = 0;
    ENGINE_RECORD(awardType, currency, amount)
  };
  int level = 0;
  Award award;
  ENGINE_RECORD(level, award)
};

/// What each game's latest round told of the prize of its next end, before that end goes out: the ledger can then tell
/// a prize that moves no balance from none.
struct NextPrizes {
  /// A level gift's prizes, by level.
  std::map<std::string, std::map<int, Balances>> byLevel;
  /// A wheel's or a spin's slices, one of which its end draws.
  std::map<std::string, std::vector<Balances>> slices;
};

/// A spin's slice, by kind and amount.
struct SpinCell {
  std::string id, type;
  double amount = 0;
  ENGINE_RECORD(id, type, amount)
};

/// A slice's prize as an award, such as a reply would name it: a gift card is no asset of the books.
Balances SliceOf(const SpinCell& cell) {
  const auto currency = LoginUserInfo::FindCurrency(cell.type);
  const eCurrencyType type = currency == eCurrency::GOLD         ? eCurrencyType::COIN
                             : currency == eCurrency::LUCKY_SLOT ? eCurrencyType::Prop
                                                                 : eCurrencyType::CASH;
  return {.id = cell.id,
          .zichanleixing = currency ? static_cast<int>(type) : -1,
          .currency = cell.type,
          .total = Money::OrZero(cell.amount).Text()};
}

NextPrizes& KnownPrizes() { return Single<NextPrizes>(); }

/// A box's next prize, or a scratch card's, kept for the first end of a later run, which may come before any begin.
std::string NextPrizeKey(const std::string& game) { return "NextPrize_" + game; }

void NotePrizes(const std::string& game, const Adv& round) {
  const JsonValue& record = round.extensions[game];
  Balances next = round.pre_award;
  if (!next.Exists() && !ReadJson(record["reward"], next)) next = {};
  std::string kept = next.Exists() ? ToJson(next) : std::string();
  if (kept != Preferences::Inst().GetString(NextPrizeKey(game)))
    Preferences::Inst().SetString(NextPrizeKey(game), kept);
  std::vector<Balances>& slices = KnownPrizes().slices[game];
  std::vector<SpinCell> cells;
  // A wheel names its slices as awards; a spin by kind and amount.
  if (!ReadJson(record["rewards"], slices)) slices.clear();
  if (slices.empty() && ReadJson(record["spins"], cells))
    std::ranges::transform(cells, std::back_inserter(slices), SliceOf);
  std::map<int, Balances>& byLevel = KnownPrizes().byLevel[game];
  byLevel.clear();
  for (const JsonValue& item : record.IsArray() ? record.Items() : std::vector<JsonValue>()) {
    LevelGift gift;
    if (!ReadJson(item, gift)) continue;
    byLevel[gift.level] = {.zichanleixing = gift.award.awardType,
                           .currency = gift.award.currency,
                           .total = Money::OrZero(gift.award.amount).Text()};
  }
}

/// The prize of the end `req`, or the slices that it draws from, where the latest round of its game told them.
Stake::Round PrizeOf(const std::string& game, const JsonValue& req) {
  Stake::Round round;
  if (const auto slices = KnownPrizes().slices.find(game); slices != KnownPrizes().slices.end()) {
    round.slices = slices->second;
  }
  int level = 0;
  const auto gifts = KnownPrizes().byLevel.find(game);
  if (gifts != KnownPrizes().byLevel.end() && ReadJson(req["exts"]["level"], level)) {
    if (const auto gift = gifts->second.find(level); gift != gifts->second.end()) round.prize = gift->second;
  }
  const auto kept = JsonValue::Parse(Preferences::Inst().GetString(NextPrizeKey(game)));
  if (!round.prize.Exists() && !(kept && ReadJson(*kept, round.prize))) round.prize = {};
  return round;
}

void BookSettlement(const std::vector<Balances>& balances) {
  for (const Balances& balance : balances) {
    if (const auto currency = LoginUserInfo::FindCurrency(balance.currency)) {
      LoginUserInfo::SetAccount(*currency, balance.total);
    }
  }
  LoginUserInfo::NoticeAccountChange();
}

void BookDoubling(const std::vector<Balances>& balances) {
  double coin = 0, cash = 0;
  for (const Balances& balance : balances) {
    if (balance.Type() == eCurrencyType::COIN) coin = balance.Amount();
    if (balance.Type() == eCurrencyType::CASH) cash = balance.Amount();
  }
  if (coin > 0) LoginUserInfo::SetAccount(eCurrency::GOLD, coin);
  if (cash > 0) LoginUserInfo::SetAccount(LoginUserInfo::currency(), cash);
  LoginUserInfo::NoticeAccountChange();
}

/// The first member of that name, in the order of the text.
const JsonValue* FindAnywhere(const JsonValue& json, std::string_view key) {
  for (const auto& [name, value] : json.Members()) {
    if (const JsonValue* found = name == key ? &value : FindAnywhere(value, key)) return found;
  }
  return nullptr;
}

}  // namespace

void ServerNet::LoginToQelm(const SendLoginQelm& req, Callback<const LoginQelmResponse&> act) {
  const auto back = [act = std::move(act)](const LoginQelmResponse& res) {
    if (res.Succeeded()) HttpProcess::token() = res.data.access_token;
    act(res);
  };
  HttpProcess::Post(qelm, req, &ReadAs<LoginQelmResponse>, back, kReconnect);
}

void ServerNet::LoginToAB(const SendLoginAB& req, Callback<const LoginABResponse&> act) {
  HttpProcess::Post(ab, req, &ReadAs<LoginABResponse>, std::move(act), kReconnect);
}

PropInfo ServerNet::GetPropInfo() {
  return {PhoneInfoWrapper::VersionName(), PhoneInfoWrapper::VersionCode(), PhoneInfoWrapper::afChannel().channel};
}

ExcitationRewardReq ServerNet::CreateGameRequestBean(std::string_view gameCode, std::optional<Exts> exts) {
  return {.game = std::string(gameCode), .props = GetPropInfo(), .exts = std::move(exts)};
}

void ServerNet::BeginGame(std::string_view gameCode, RoundBack act, bool showloading) {
  const auto back = [act = std::move(act), game = std::string(gameCode),
                     asked = engine::Clock::Inst().BootTime()](const ExcitationRewardRes& res) {
    if (res.Succeeded()) NoteDoubled(game, res.data.adv.doubled);
    if (res.Succeeded()) NotePrizes(game, res.data.adv);
    if (res.Succeeded()) LearnDayEnd(res.data.adv, asked);
    act(res);
  };
  HttpProcess::Post(begingame, CreateGameRequestBean(gameCode), &ReadAs<ExcitationRewardRes, Needs::Round>, back,
                    kNoReconnect, showloading);
}

void ServerNet::EndGame(std::string_view gameCode, RoundBack act, bool showloading) {
  DoSettle(CreateGameRequestBean(gameCode), std::move(act), showloading);
}

void ServerNet::EndGame(std::string_view gameCode, int level, RoundBack act, bool showloading) {
  EndGame(gameCode, Exts{.level = level}, std::move(act), showloading);
}

void ServerNet::EndGame(std::string_view gameCode, const Exts& exts, RoundBack act, bool showloading) {
  DoSettle(CreateGameRequestBean(gameCode, exts), std::move(act), showloading);
}

void ServerNet::DoSettle(const ExcitationRewardReq& req, RoundBack act, bool showloading) {
  EndGame(ToJsonValue(req), std::move(act), showloading);
}

void ServerNet::EndGame(const JsonValue& req, RoundBack act, bool showloading) {
  const std::string game = req["game"].Text();
  const auto back = [act = std::move(act), game, asked = engine::Clock::Inst().BootTime()](
                        const RawReply& raw, const ExcitationRewardRes& res) {
    if (res.Succeeded() && raw.data["adv"]["balances"].IsArray()) BookSettlement(res.data.adv.balances);
    if (res.Succeeded() && raw.data["adv"].Find("doubled")) NoteDoubled(game, res.data.adv.doubled);
    if (res.Succeeded()) LastPrizes()[game] = res.data.adv.FirstReward();
    if (res.Succeeded()) NotePrizes(game, res.data.adv);
    if (res.Succeeded()) LearnDayEnd(res.data.adv, asked);
    act(res);
  };
  const auto settled = [game](const std::vector<Balances>& rewards, const std::vector<Balances>& balances) {
    // A prize of no currency, such as a gift card, is not doubled.
    const bool doubles = std::ranges::all_of(
        rewards, [](const Balances& reward) { return LoginUserInfo::FindCurrency(reward.currency).has_value(); });
    return ToJsonValue(ExcitationRewardData{
        .adv = {.balances = balances, .doubled = doubles ? LastDoubled(game) : 0, .rewards = rewards}});
  };
  PostMoney<ExcitationRewardRes, Needs::Round>(endgame, req, {.kind = PrizeOf(game, req), .success = settled}, back,
                                               showloading);
}

void ServerNet::DoubleReward(std::string_view gameCode, Callback<const DoubledRes&> act, bool showloading) {
  const auto back = [act = std::move(act)](const RawReply& raw, const DoubledRes& res) {
    if (res.Succeeded() && raw.data["balances"].IsArray()) BookDoubling(res.data.balances);
    act(res);
  };
  const auto doubled = [](const std::vector<Balances>& rewards, const std::vector<Balances>& balances) {
    return ToJsonValue(DoubledAwardInfo{rewards, balances});
  };
  // The extra that it pays is known, so a balance that the server moves by itself is not taken for it.
  Stake::Doubling doubling;
  const auto prize = LastPrizes().find(std::string(gameCode));
  const float multiple = LastDoubled(std::string(gameCode));
  if (prize != LastPrizes().end() && multiple > 0) {
    // The prize in whole cents, times the multiple, rounded once.
    const Money paid = Money::OrZero(prize->second.Amount());
    doubling = {LoginUserInfo::FindCurrency(prize->second.currency),
                Money::OrZero(static_cast<double>(paid.Cents()) * multiple / 100)};
  }
  Stake stake{.kind = doubling, .success = doubled};
  PostMoney<DoubledRes>(fmt::format(doubreward, PathSegment(gameCode)), ToJsonValue(DoubledReq{std::string(gameCode)}),
                        std::move(stake), back, showloading);
}

BoxGameInfo ServerNet::StringToObject(std::string_view s) {
  const JsonValue json = JsonValue::Parse(s).value_or(JsonValue());
  BoxGameInfo info;
  if (!json.Members().empty()) info.game = json.Members().front().key;
  const auto read = [&](std::string_view key, auto& field) {
    if (const JsonValue* value = FindAnywhere(json, key)) ReadJson(*value, field);
  };
  read("game", info.game);
  read("envelope", info.envelope);
  read("dailyEnvelope", info.dailyEnvelope);
  read("dailyEnvelopeMax", info.dailyEnvelopeMax);
  return info;
}

void ServerNet::AccountPay(const AccountPayRequest& req, Callback<const AccountPayResponse&> act, int propId,
                           int propAmount, Callback<const AccountPayResponse&> late) {
  // What the books say late is made in the frame from them, and is short.
  const auto read = [](Callback<const AccountPayResponse&> to) {
    return [to = std::move(to)](const RawReply& raw) { to(Read<AccountPayResponse>(raw, Needs::Nothing)); };
  };
  Stake stake{.propId = propId, .propAmount = propAmount};
  if (const auto currency = LoginUserInfo::FindCurrency(req.currency)) {
    stake.kind = Stake::Spend{*currency, -Money::OrZero(req.total)};
  } else {
    stake = {};
  }
  if (late) stake.late = read(std::move(late));
  PostMoney<AccountPayResponse, Needs::Nothing>(
      pay, ToJsonValue(req), std::move(stake),
      [act = std::move(act)](const RawReply&, const AccountPayResponse& res) { act(res); });
}

void ServerNet::WithdrawLimit(int zichanleixing, Callback<bool, const BalanceOptions&> act) {
  const bool coins = zichanleixing == static_cast<int>(eCurrencyType::COIN);
  const auto back = [act = std::move(act), coins](const WithdrawLimitResponse& res) {
    act(res.Succeeded(), SortPayment(coins ? res.data.COIN : res.data.CASH));
  };
  HttpProcess::Get(withdrawlimit, GetWithddrawRecordRes{zichanleixing}, &ReadAs<WithdrawLimitResponse>, back);
}

void ServerNet::FetchAllWithdrawLimit(LimitsBack act, bool showLoading) {
  const auto back = [act = std::move(act)](const WithdrawLimitResponse& res) {
    const WithdrawLimitData& lists = res.data;
    act(res.Succeeded(), SortPayment(lists.COIN), SortPayment(lists.CASH), SortPayment(lists.MICRO),
        SortPayment(lists.INVITE), SortPayment(lists.NEWEST));
  };
  constexpr int kRandomSpan = 1'000'000'000;
  HttpProcess::Get(withdrawlimit, BaseRequestBean{1 + GameUtils::SecureRandom(kRandomSpan)},
                   &ReadAs<WithdrawLimitResponse>, back, showLoading);
}

void ServerNet::WithdrawRecord(const GetWithddrawRecordRes& req, Callback<const WithdrawRecordResponse&> act,
                               bool showLoading) {
  const auto back = [act = std::move(act), req](const WithdrawRecordResponse& res) {
    if (res.Succeeded()) Ledger::Inst().Note(req, res.data);
    act(res);
  };
  HttpProcess::Get(withdrawrecord, req, &ReadAs<WithdrawRecordResponse, Needs::Nothing>, back, showLoading);
}

void ServerNet::WithdrawHistory(const GetWithddrawRecordRes& req, Callback<const WithdrawHistoryResponse&> act) {
  // Filled entry by entry on the worker's thread, and handed over whole when the reply has ended.
  struct Reading {
    std::vector<HistoryRecord> rows;
    NewestRecords newest;
  };
  const auto reading = std::make_shared<Reading>();
  const auto take = [reading](const JsonValue& entry) {
    std::optional<WithdrawRecordItemData> record = RecordOf(entry);
    if (!record) return true;
    const std::string_view stamp = record->tixianshijian;
    const bool dated = std::min(stamp.find_first_not_of("0123456789"), stamp.size()) >= kStampDigits;
    reading->rows.push_back({.total = record->total,
                             .status = record->status,
                             .tixianshijian = dated ? std::string(stamp.substr(0, kStampDigits)) : std::string()});
    reading->newest.Take(std::move(*record));
    return reading->rows.size() < WithdrawHistoryResponse::kMostRows;
  };
  const auto convert = [reading](const RawReply& raw) {
    WithdrawRecordResponse history = std::move(reading->newest).History(raw);
    WithdrawHistoryResponse res;
    static_cast<MsgAckRoot&>(res) = history;
    res.newest = std::move(history.data);
    if (!res.Succeeded()) return res;
    if (reading->rows.size() == WithdrawHistoryResponse::kMostRows) {
      Log::Warning("The withdraw history holds more than {} records; the later ones are not shown",
                   WithdrawHistoryResponse::kMostRows);
    }
    reading->rows.shrink_to_fit();
    res.rows = std::make_shared<const std::vector<HistoryRecord>>(std::move(reading->rows));
    return res;
  };
  const auto back = [act = std::move(act), req](const WithdrawHistoryResponse& res) {
    if (res.Succeeded()) Ledger::Inst().Note(req, res.newest);
    act(res);
  };
  HttpProcess::GetStreamed<RawReply, WithdrawHistoryResponse>(withdrawrecord, req, "list", take, convert, back);
}

void ServerNet::WithdrawApply(const WithdrawApplyRequest& req, Callback<const MsgAckRoot&> act,
                              Callback<const MsgAckRoot&> late) {
  Stake stake{.kind = Stake::Withdrawal{GetWithddrawRecordRes{.zichanleixing = req.zichanleixing},
                                        Money::OrZero(req.total), req.zhifufangshi},
              .bookedLate = kWithdrawn};
  if (late) stake.late = std::move(late);
  PostMoney<RawReply, Needs::Nothing>(withdrawapply, ToJsonValue(req), std::move(stake), Answered(std::move(act)));
}

void ServerNet::WithdrawFixedApply(const sendDataWithdrawApply& req, Callback<const MsgAckRoot&> act,
                                   Callback<const MsgAckRoot&> late) {
  const GetWithddrawRecordRes history{.zichanleixing = static_cast<int>(eCurrencyType::CASH),
                                      .tixianleixing = req.tixianleixing};
  Stake stake{.kind = Stake::Withdrawal{history, Money::OrZero(req.total), req.zhifufangshi}, .bookedLate = kWithdrawn};
  if (late) stake.late = std::move(late);
  PostMoney<RawReply, Needs::Nothing>(withdrawfixed, ToJsonValue(req), std::move(stake), Answered(std::move(act)));
}

WithdrawOptions ServerNet::SortPayment(const WithdrawOptions& oriList) {
  WithdrawOptions merged;
  for (const WithdrawLimitInfo& option : oriList) {
    const auto same = std::ranges::find(merged, option.total, &WithdrawLimitInfo::total);
    if (same != merged.end()) {
      same->paymentTypes.push_back(option.zhifufangshi);
    } else {
      merged.emplace_back(option).paymentTypes = {option.zhifufangshi};
    }
  }
  return merged;
}

BalanceOptions ServerNet::SortPayment(const BalanceOptions& oriList) {
  return oriList ? BalanceOptions(SortPayment(*oriList)) : std::nullopt;
}

void ServerNet::FetchInviteList(Callback<bool, const InvitationData&> act,
                                std::function<void(InvitationData&)> prepare) {
  HttpProcess::Post<RawReply, InvitationResponse>(
      API_INVITATION, CreateGameRequestBean(""),
      [prepare = std::move(prepare)](const RawReply& raw) {
        InvitationResponse res = ReadAs<InvitationResponse>(raw);
        if (prepare && res.Succeeded()) prepare(res.data);
        return res;
      },
      [act = std::move(act)](const InvitationResponse& res) { act(res.Succeeded(), res.data); });
}

void ServerNet::StatInviteTask(std::string_view taskId) {
  HttpProcess::Put<MsgAckRoot>(API_INVITATION_STAT + PathSegment(taskId), NoRequest(), {});
}

void ServerNet::BindInviteCode(const std::string& code) {
  if (Preferences::Inst().GetInt(kInviteBoundKey) == 1) return;
  HttpProcess::Put<MsgAckRoot>(API_INVITATION, InvitationBindRequestBean{code}, [](const MsgAckRoot& res) {
    if (res.Succeeded()) Preferences::Inst().SetInt(kInviteBoundKey, 1);
  });
}

void ServerNet::FetchGameConfig(std::string_view bizCodes, Callback<bool, const std::vector<GameConfig>&> act) {
  const GameConfigRequestBean req{Application::Inst().version, PhoneInfoWrapper::afChannel().channel,
                                  std::string(bizCodes)};
  HttpProcess::Post(API_GAME_CONFIG, req, &ReadAs<GameConfigResponse, Needs::Nothing>,
                    [act = std::move(act)](const GameConfigResponse& res) {
                      if (res.Succeeded() && res.data.list.empty()) WMDebug::Log("<color=red>未找到任何配置</color>");
                      act(!res.data.list.empty(), res.data.list);
                    });
}

void ServerNet::SendUserInfo(const Send_BI_Data& req, Callback<int> act) {
  PostForCode(uploadpath, req, std::move(act));
}

void ServerNet::SendUserEvent(const Send_BI_Data& req, Callback<int> act) {
  PostForCode(uploadpath, req, std::move(act));
}

void ServerNet::SendStatistics(const JsonValue& req, Callback<int> act) {
  PostForCode(statistics, req, std::move(act));
}

void ServerNet::SendGetRecruitInfo(Callback<const RecruitDataRes&> act) {
  HttpProcess::Get(recruit, NoRequest(), &ReadAs<RecruitDataRes>, std::move(act));
}

void ServerNet::SendGetRecruitDetail(std::string_view game, Callback<const RecruitDetailRes&> act) {
  HttpProcess::Get(fmt::format("{}/{}", recruit, PathSegment(game)), NoRequest(), &ReadAs<RecruitDetailRes>,
                   std::move(act), /*showloading=*/true);
}

void ServerNet::SendOpen(const RecruitPostReq& req, Callback<const MsgAckRoot&> act) {
  HttpProcess::Post<MsgAckRoot>(recruit, req, std::move(act));
}

}  // namespace Quobin::SDK::Server
