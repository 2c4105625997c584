/*
 * Decides, by game code, when refused rounds earn an interstitial, and keeps the day's counts in a
 * preference. `RecordSettings` brings in the limits, a refusal raises the code's refusal count and
 * then asks `checkInterstital`, and the ad's closing raises and saves the day's count and clears
 * the refusals. A store with a dispatcher passes what it records on to it first, so the
 * dispatcher's store adds up the rounds of those that report to it. Settings have to be recorded
 * before a code is checked, since a code without them is turned down.
 */
#include "sdk/games/shared/InterstitialPacing.h"

#include <limits>

#include "engine/storage/Preferences.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// The fields are optional so that a missing setting stays distinct from a 0: an empty one is
// skipped and leaves what was recorded before.
struct Settings {
  std::optional<int> interstitial, interstitialMax, interstitialClose, interstitialBegin;
  ENGINE_RECORD(interstitial, interstitialMax, interstitialClose, interstitialBegin)
};

std::string Today() { return DateTime::Now().ToString("%F"); }

std::optional<int> ValueOf(const std::map<std::string, int>& values, const std::string& gameCode) {
  const auto found = values.find(gameCode);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

InterstitialPacing::InterstitialPacing(PacingStore store, InterstitialPacing* dispatcher)
    : m_store(store), m_dispatcher(dispatcher), m_countsDay(Today()) {
  // The preference holds the counts as JSON, then '&', then their date. Counts from another date
  // are left unread, and text that does not parse becomes an empty map, so both start like a first
  // run.
  const std::string stored = Preferences::Inst().GetString(store.key);
  const auto separator = stored.find('&');
  if (separator == std::string::npos || stored.substr(separator + 1) != Today()) return;
  mInterstitalDic = SDKMiniJson::Deserialize<ByCode>(stored.substr(0, separator)).value_or(ByCode());
}

void InterstitialPacing::RecordSettings(const std::string& gameCode, const Adv& adv) {
  const auto settings = SDKMiniJson::Deserialize<Settings>(adv.extensions_json.action).value_or(Settings());
  if (settings.interstitial) AddInterstitial(gameCode, *settings.interstitial);
  if (settings.interstitialMax) AddInteinterstitialMax(gameCode, *settings.interstitialMax);
  if (settings.interstitialClose) AddInterstitialClose(gameCode, *settings.interstitialClose);
  if (settings.interstitialBegin) AddInterstitialBegin(gameCode, *settings.interstitialBegin);
}

void InterstitialPacing::Refuse(const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp) {
  // Counted before the check, so that this refusal is included: with a `begin` of 3, the third
  // refusal is the one that is due.
  AddThanks(dataSource->GetGameCode());
  ShowDueInterstitial(dataSource, viewImp);
}

void InterstitialPacing::ShowDueInterstitial(const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp) {
  const std::string gameCode = dataSource->GetGameCode();
  if (!checkInterstital(gameCode)) return;
  // The interstitial counts once this callback runs, not when it is requested. The code and the
  // delegate are captured by value, as the callback can run after this call has returned.
  const auto closed = [this, gameCode, viewImp] {
    AddCurrentInteinterstitialTimes(gameCode, 1);
    ClearThankTimes(gameCode);
    viewImp->OnInsFinish();
  };
  AdAdapter::ShowInterstitial(dataSource, m_adOwner.WhileAlive(closed));
}

void InterstitialPacing::AddInterstitial(const std::string& gameCode, int value) {
  if (m_dispatcher) m_dispatcher->AddInterstitial(gameCode, value);
  mInterstitial.try_emplace(gameCode, value);
}

void InterstitialPacing::AddInteinterstitialMax(const std::string& gameCode, int value) {
  if (m_dispatcher) m_dispatcher->AddInteinterstitialMax(gameCode, value);
  mInteinterstitialMax.try_emplace(gameCode, value);
}

void InterstitialPacing::AddInterstitialBegin(const std::string& gameCode, int value) {
  if (m_dispatcher) m_dispatcher->AddInterstitialBegin(gameCode, value);
  // `checkInterstital` overwrites this entry with the interval after the first interstitial.
  // Assigning here would let the settings of the next round put the code back to its starting
  // value.
  mInterstitialBegin.try_emplace(gameCode, value);
}

void InterstitialPacing::AddInterstitialClose(const std::string& gameCode, int value) {
  if (m_dispatcher) m_dispatcher->AddInterstitialClose(gameCode, value);
  // Assigned, unlike the other three, so the latest interval counts from the next check that
  // passes.
  mInterstitialClose[gameCode] = value;
}

void InterstitialPacing::AddThanks(const std::string& gameCode) {
  if (m_dispatcher) m_dispatcher->AddThanks(gameCode);
  ++mThanksDic[gameCode];
}

void InterstitialPacing::ClearThankTimes(const std::string& gameCode) {
  if (m_dispatcher) m_dispatcher->ClearThankTimes(gameCode);
  mThanksDic.erase(gameCode);
}

void InterstitialPacing::AddCurrentInteinterstitialTimes(const std::string& gameCode, int value) {
  if (m_dispatcher) m_dispatcher->AddCurrentInteinterstitialTimes(gameCode, value);
  // Done before adding, so that the first interstitial after midnight counts as 1 instead of
  // raising yesterday's number.
  ForgetOtherDays();
  mInterstitalDic[gameCode] += value;
  saveInsData();
}

bool InterstitialPacing::checkInterstital(const std::string& gameCode) {
  // The dispatcher then moves on its own `begin`, not the one held here. Its store is built
  // without a dispatcher, so the call goes no further.
  if (m_dispatcher && gameCode == EnumName(eGameCode::multiple)) return m_dispatcher->checkInterstital(gameCode);

  ForgetOtherDays();
  const int shown = mInterstitalDic[gameCode];
  const int thanks = ValueOf(mThanksDic, gameCode).value_or(0);
  const int max = ValueOf(mInteinterstitialMax, gameCode).value_or(0);
  const auto begin = ValueOf(mInterstitialBegin, gameCode);
  const auto close = ValueOf(mInterstitialClose, gameCode);
  // The tail is chosen by the store at run time, hence `fmt::runtime`. An empty tail adds nothing
  // to the line.
  WMDebug::LogFormat("mInterstitialBegin[{0}] = {1} times = {2}{3}", gameCode, begin.value_or(0), thanks,
                     fmt::format(fmt::runtime(m_store.logTail), shown, max));

  // A missing maximum was read as 0, which already refuses. With `begin` 2, `close` 3 and a
  // maximum of 5, the second refusal passes; `begin` becomes 4, and once the ad's closing has
  // cleared the refusals, the fourth one after it passes.
  if (ValueOf(mInterstitial, gameCode) != 1 || !begin || !close || thanks < *begin || shown >= max) return false;
  // Capped before adding, because adding 1 to the largest int would overflow.
  mInterstitialBegin[gameCode] = std::min(*close, std::numeric_limits<int>::max() - 1) + 1;
  return true;
}

void InterstitialPacing::ForgetOtherDays() {
  // Only the day's counts are dropped; refusals and intervals carry over midnight. The preference
  // keeps its old text until the next save, and its date keeps the constructor from loading it on
  // another day.
  if (std::string today = Today(); today != m_countsDay) {
    m_countsDay = std::move(today);
    mInterstitalDic.clear();
  }
}

void InterstitialPacing::saveInsData() const {
  Preferences& preferences = Preferences::Inst();
  preferences.SetString(m_store.key, fmt::format("{0}&{1}", SDKMiniJson::Serialize(mInterstitalDic), Today()));
  preferences.Save();
}

}  // namespace Quobin::SDK
