#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "sdk/core/tracking/TrackArgs.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// A member's name is the code that the server knows. `daverevi` is the bubble and `sxtcpqrg__jlyd` the level's box.
ENGINE_ENUM(eGameCode, daverevi__floatinggift, daverevi, daverevi__autogame, daverevi__pickone, daverevi__card,
            daverevi__offlinegift, sxtcpqrg__jlyd, scratch, slot, roulette, achievement, checkin,
            grading__3DayCountdown, multiple, video, raffle, spin)

/// A game code and its ad placements.
struct DataSource {
  DataSource(std::string gameCode, std::string videoId, std::string doubleVideoId, std::string insId,
             std::string bannerId = "None");

  [[nodiscard]] const std::string& GetGameCode() const { return GameCode; }
  [[nodiscard]] const std::string& GetVideoId() const { return VideoId; }
  [[nodiscard]] const std::string& GetDoubleVideoId() const { return DoubleVideoId; }
  [[nodiscard]] const std::string& GetInsId() const { return InsId; }
  [[nodiscard]] const std::string& GetBannerId() const { return BannerId; }

  std::string GameCode, VideoId, DoubleVideoId, InsId, BannerId;
};

/// How a feature describes itself to the ads, the shared dialogs and the tracking. What it does not have is empty.
class IDataSource {
 public:
  virtual ~IDataSource() = default;

  [[nodiscard]] virtual const DataSource& GetData() const = 0;
  [[nodiscard]] virtual std::string GetGameCode() const = 0;
  [[nodiscard]] virtual std::string GetVideoID() const = 0;
  [[nodiscard]] virtual std::string GetDoubleVideoID() const = 0;
  [[nodiscard]] virtual std::string GetInsID() const = 0;
  [[nodiscard]] virtual std::string GetBannerID() const = 0;
  [[nodiscard]] virtual std::string GetSceneID() const = 0;
  /// An event without a name is not tracked.
  virtual void Track(std::string_view eventName, const TrackArgs& args = {}) const = 0;
  /// Whether the settle dialog tracks the number of rounds played.
  [[nodiscard]] virtual bool HasLevel() const = 0;

  /// The next video plays under the doubling placement. Its reward clears this.
  bool IsDoubled = false;

  /// The events that the shared dialogs track for this feature: the box pop-up, the settle dialog, the doubling, the
  /// round's end request, and the settle dialog within a multiple-scene round.
  std::string ui_uidisplay, ui_nothanksclick, ui_adclick, ui_complete, ui_close;
  std::string settleui_uidisplay, settleui_close;
  std::string ui_double_click, ui_double_complete, ui_double_uidisplay;
  std::string request, request_suc, request_failed;
  std::string multiple_settle_uidisplay, multiple_settle_double_uidisplay;
};

using DataSourcePtr = std::shared_ptr<IDataSource>;

class BIDataSource : public IDataSource {
 public:
  /// Provides a text; an empty one changes nothing.
  using CallBack = std::function<std::string()>;

  explicit BIDataSource(std::string gameCode, std::string videoId = {}, std::string doublevideoId = {},
                        std::string insId = {}, std::string bannerId = {});

  [[nodiscard]] const DataSource& GetData() const override { return mData; }
  [[nodiscard]] std::string GetGameCode() const override;
  [[nodiscard]] std::string GetVideoID() const override;
  [[nodiscard]] std::string GetDoubleVideoID() const override;
  [[nodiscard]] std::string GetInsID() const override;
  [[nodiscard]] std::string GetBannerID() const override;
  [[nodiscard]] std::string GetSceneID() const override { return mData.GameCode; }
  void Track(std::string_view eventName, const TrackArgs& args = {}) const override;
  [[nodiscard]] bool HasLevel() const override;

  /// These provide a prefix for a placement.
  void AddVideoCallBack(CallBack cb) { videoIdBack = std::move(cb); }
  void AddDoubleCallBack(CallBack cb) { doubleIdBack = std::move(cb); }
  void AddInsCallBack(CallBack cb) { insIdBack = std::move(cb); }
  void AddBannCallBack(CallBack cb) { bannIdBack = std::move(cb); }
  /// Provides the game code, which then also prefixes the events.
  void AddGameCodeCallBack(CallBack cb) { gameCodeBack = std::move(cb); }

 private:
  DataSource mData;
  CallBack videoIdBack, doubleIdBack, insIdBack, bannIdBack, gameCodeBack;
};

}  // namespace Quobin::SDK
