#pragma once

#include <optional>

#include "sdk/framework/util/DateTime.h"
#include "sdk/framework/view/BaseModel.h"

namespace Quobin::SDK {

/// What the three-day gift keeps in the preferences. A frame's changes reach the disk together, so a kill cannot part
/// a task's count from its cash.
class MDGModel : public View::SharedModel<MDGModel> {
 public:
  [[nodiscard]] static bool IsStart();
  /// Opens the gift's window of time at `now`.
  void Start(DateTime now) const;
  /// Nothing while unwritten or unreadable. The current moment is that of the clock's latest step.
  [[nodiscard]] static std::optional<DateTime> StartDateTime();
  [[nodiscard]] static std::optional<DateTime> EndDateTime();
  [[nodiscard]] static std::optional<DateTime> CurDateTime();
  static void SetCurDateTime(DateTime now);
  [[nodiscard]] static bool IsTimeUp();

  /// The hidden sum, which decides the ending, and the contribution that is shown.
  [[nodiscard]] static float RealCash();
  [[nodiscard]] static float DisplayCash();
  static void AddCash(float real, float display);
  /// One who has earned a dollar, and may withdraw.
  [[nodiscard]] static bool IsCoreUser();

  [[nodiscard]] static int TaskCount(const std::string& id);
  static void SetTaskCount(const std::string& id, int count);

  /// The prize pool's counter, which is only for show. It stays within 0 and the largest `int`.
  [[nodiscard]] static int Bonus();
  static void SetBonus(std::int64_t bonus);
  static void AddBonus(std::int64_t n) { SetBonus(Bonus() + n); }
  /// Adds 1 to 9 for each second, by a single draw.
  static void AddBonusRandom(std::int64_t seconds);

  /// Whether the last wheel has stopped.
  [[nodiscard]] static bool PrizeWheel();
  static void SetPrizeWheel();
  /// Whether the gift was claimed, withdrawn or abandoned.
  [[nodiscard]] static bool TaskFinshed();
  static void SetTaskFinshed();

  bool AutoOpen = false, isInit = false;
  float MDGDurationHours = 0;
};

}  // namespace Quobin::SDK
