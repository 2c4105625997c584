#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

struct Application;

/// The four clocks. Game time follows the frames and the time scale; real time also runs in the background; the boot
/// clock also runs while the device sleeps, and nobody can set it; the wall clock tells the date, as the device has it.
class Clock {
 public:
  explicit Clock(const Application& application);
  static Clock& Inst();

  [[nodiscard]] double Time() const { return m_time; }
  [[nodiscard]] double RealTime() const { return m_realTime; }
  [[nodiscard]] float DeltaTime() const { return m_deltaTime; }
  [[nodiscard]] float RealDeltaTime() const { return m_realDeltaTime; }
  [[nodiscard]] std::int64_t Frame() const { return m_frame; }
  /// Seconds on the boot clock since this run began. What lasts between two moments of a run is measured on it: the
  /// player can set the wall clock, and a sleeping phone stops the real one. Any thread may ask.
  [[nodiscard]] double BootTime() const;
  /// Seconds on the boot clock since the machine booted, and which boot that was: between two runs of one boot, the
  /// difference of the first tells the time between them. Empty when the boot cannot be told. Any thread may ask.
  [[nodiscard]] double SinceBoot() const { return m_sinceBootAtStart + BootTime(); }
  [[nodiscard]] const std::string& BootId() const { return m_bootId; }

  /// Milliseconds since 1970-01-01 00:00 UTC, as the device's clock tells it. Any thread may ask.
  [[nodiscard]] std::int64_t UtcNowMs() const { return WorldUtcNowMs() + m_deviceAheadMs; }
  /// The same, whatever the device's clock has been set to: the time that servers keep.
  [[nodiscard]] std::int64_t WorldUtcNowMs() const;
  /// Milliseconds since 1970-01-01 00:00 on the local clock.
  [[nodiscard]] std::int64_t LocalNowMs() const { return UtcNowMs() + UtcOffsetSeconds() * std::int64_t{1000}; }
  [[nodiscard]] int UtcOffsetSeconds() const;

  /// Begins a frame that took this long.
  void Advance(double seconds);
  /// Milliseconds of processor time that the main thread has spent on this frame so far. A measurement, not a clock
  /// that a test moves: only what a frame does with spare time may ask it.
  [[nodiscard]] double FrameWorkMs() const;
  /// Moves the real, boot and wall clocks only, as time in the background does.
  void Skip(double seconds);
  /// Moves the boot and wall clocks only, as a phone that sleeps.
  void Sleep(double seconds);
  /// Sets the device's clock this far, as a user may: only the wall clock jumps.
  void SetDeviceClock(double secondsAhead) { m_deviceAheadMs = std::llround(secondsAhead * 1000); }
  /// Moves the device into another zone, or into summer time: only local time jumps.
  void SetUtcOffset(int seconds) {
    m_utcOffset = seconds;
    m_zoneSet = true;
  }

  float timeScale = 1;

 private:
  const Application& m_application;
  std::int64_t m_wallStartMs;
  std::atomic<std::int64_t> m_deviceAheadMs = 0;
  std::atomic<int> m_utcOffset = 0;
  std::atomic<bool> m_zoneSet = false;
  /// The machine's boot clock when this run began.
  double m_bootStart;
  double m_sinceBootAtStart;
  std::string m_bootId;
  double m_time = 0;
  std::atomic<double> m_realTime = 0, m_bootTime = 0;
  float m_deltaTime = 0, m_realDeltaTime = 0;
  std::int64_t m_frame = 0;
  double m_frameBeganMs = 0;
};

/// Allowed for when times are compared, so that sixty frames of 1/60 s make a whole second.
inline constexpr double kTimeSlack = 1e-5;

}  // namespace engine
