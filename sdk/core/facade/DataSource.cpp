/*
 * Answers questions about a feature's game code, placements and events from fixed data, adjusted
 * by optional callbacks that are asked anew on each call. The game code's callback replaces the
 * code, while the others put a prefix before a placement. Tracking settles the event's name and
 * arguments before handing them to the tracker.
 */
#include "sdk/core/facade/DataSource.h"

#include <fmt/core.h>

#include "sdk/core/tracking/AppsFlyerEventTracker.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// An unset callback counts as one that provides empty text.
std::string Ask(const BIDataSource::CallBack& provider) { return provider ? provider() : std::string(); }

// "x" and "video" give "x_video"; without a prefix the text stays as it is.
std::string Prefixed(const std::string& prefix, std::string_view text) {
  return prefix.empty() ? std::string(text) : fmt::format("{}_{}", prefix, text);
}

}  // namespace

DataSource::DataSource(std::string gameCode, std::string videoId, std::string doubleVideoId, std::string insId,
                       std::string bannerId)
    : GameCode(std::move(gameCode)),
      VideoId(std::move(videoId)),
      DoubleVideoId(std::move(doubleVideoId)),
      InsId(std::move(insId)),
      BannerId(std::move(bannerId)) {}

BIDataSource::BIDataSource(std::string gameCode, std::string videoId, std::string doublevideoId, std::string insId,
                           std::string bannerId)
    : mData(std::move(gameCode), std::move(videoId), std::move(doublevideoId), std::move(insId), std::move(bannerId)) {}

std::string BIDataSource::GetGameCode() const {
  const std::string provided = Ask(gameCodeBack);
  return provided.empty() ? mData.GameCode : provided;
}

std::string BIDataSource::GetVideoID() const { return Prefixed(Ask(videoIdBack), mData.VideoId); }

std::string BIDataSource::GetDoubleVideoID() const { return Prefixed(Ask(doubleIdBack), mData.DoubleVideoId); }

std::string BIDataSource::GetInsID() const { return Prefixed(Ask(insIdBack), mData.InsId); }

std::string BIDataSource::GetBannerID() const { return Prefixed(Ask(bannIdBack), mData.BannerId); }

bool BIDataSource::HasLevel() const {
  // Goes by the scene id, which is the constructed code, so a provided game code does not change
  // the answer.
  const auto code = ParseEnum<eGameCode>(GetSceneID());
  return code == eGameCode::scratch || code == eGameCode::slot || code == eGameCode::roulette;
}

void BIDataSource::Track(std::string_view eventName, const TrackArgs& args) const {
  if (eventName.empty()) return;
  const std::string code = Ask(gameCodeBack);
  // With the provided code "slot", "ui_close" is sent as "slot_ui_close", but a name that starts
  // with "multiple" stays as it is. The constructed code is never used as a prefix.
  const std::string name = eventName.starts_with("multiple") ? std::string(eventName) : Prefixed(code, eventName);

  // A copy, since the caller's arguments are constant and may need an addition.
  TrackArgs sent = args;
  if (!code.empty() && (name == "multiple_settleui_uidisplay" || name == "multiple_settleui_double_uidisplay")) {
    // Arguments are kept only if their size is exactly 2; otherwise `view_type` is added to an
    // empty set.
    if (sent.size() != 2) sent = {};
    sent.Add("view_type", GetSceneID());
  }
  AppsFlyerEventTracker::TrackEvent(name, sent);
}

}  // namespace Quobin::SDK
