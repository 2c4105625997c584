#pragma once

#include <map>

#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// What tells one pacing store from another.
struct PacingStore {
  /// The preference that keeps today's counts.
  std::string_view key;
  /// How the check's log line goes on: {0} is the count of today and {1} the daily maximum.
  std::string_view logTail{};
};

namespace PacingStores {
inline constexpr PacingStore kBox{"interstital"};
inline constexpr PacingStore kCard{"CardIns"};
inline constexpr PacingStore kPickOne{"PickOneIns"};
inline constexpr PacingStore kOffline{"OfflineIns", " showtimes={0} maxtimes={1}"};
inline constexpr PacingStore kMultiple{SaveKey::MULTIPLE_INS, " currTimes = {0} maxTimes = {1}"};
}  // namespace PacingStores

/// How often refusing a round earns an interstitial, by game code: first after `begin` refusals, then after every
/// `close` + 1, and at most `max` times a day. A code that lacks a setting earns none.
class InterstitialPacing {
 public:
  /// Loads today's counts. A `dispatcher` must outlive this store: it is told of every recording, and answers for the
  /// code "multiple".
  explicit InterstitialPacing(PacingStore store, InterstitialPacing* dispatcher = nullptr);

  /// Records the settings that the round carries. Call it before showing the round.
  void RecordSettings(const std::string& gameCode, const Adv& adv);
  /// The whole of a refusal: `AddThanks`, then `ShowDueInterstitial`.
  void Refuse(const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp);
  /// Once it has closed it is counted, and `viewImp` hears `OnInsFinish`.
  void ShowDueInterstitial(const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp);

  /// These three keep a code's first value.
  void AddInterstitial(const std::string& gameCode, int value);
  void AddInteinterstitialMax(const std::string& gameCode, int value);
  void AddInterstitialBegin(const std::string& gameCode, int value);
  void AddInterstitialClose(const std::string& gameCode, int value);
  void AddThanks(const std::string& gameCode);
  void ClearThankTimes(const std::string& gameCode);
  void AddCurrentInteinterstitialTimes(const std::string& gameCode, int value);
  /// Whether an interstitial is due. A yes also moves the code on from `begin` to its interval.
  bool checkInterstital(const std::string& gameCode);
  void saveInsData() const;

 private:
  using ByCode = std::map<std::string, int>;

  /// A process left running across midnight starts the new day's counts from nothing.
  void ForgetOtherDays();

  PacingStore m_store;
  InterstitialPacing* m_dispatcher;
  ByCode mInterstitial, mInteinterstitialMax, mInterstitialClose, mInterstitialBegin;
  /// Refusals since the last interstitial, and interstitials today.
  ByCode mThanksDic, mInterstitalDic;
  /// The local date of `mInterstitalDic`.
  std::string m_countsDay;
  /// Owns the callbacks given to ads. A member, since the models that derive from this class are objects already.
  engine::Object m_adOwner;
};

}  // namespace Quobin::SDK
