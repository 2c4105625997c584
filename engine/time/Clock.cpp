/*
 * Runs game, real and boot time off the seconds that callers pass in. Advance calls Skip and Skip
 * calls Sleep, so a frame moves all three, background time two and sleep one. In an interactive
 * application the boot time comes from the machine's boot clock instead, and the wall clock
 * follows the machine or that boot time.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Singles.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was, instead of jumping ahead.
constexpr double kLongestGameStep = 1. / 3;

double MainThreadMs() {
  // Counts the calling thread alone, so Advance and FrameWorkMs must run on the same one.
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::int64_t MachineNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double MachineBootSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The kernel's name for this boot, new at each.
std::string MachineBootId() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(file, id);
  return id;
}

}  // namespace

// The members are initialised in the order the header declares them, so m_bootStart is ready when
// m_sinceBootAtStart falls back to it.
Clock::Clock(const Application& application)
    : m_application(application),
      m_wallStartMs(application.wallClockMs.value_or(MachineNowMs())),
      m_bootStart(MachineBootSeconds()),
      m_sinceBootAtStart(application.bootSeconds.value_or(m_bootStart)),
      m_bootId(application.bootId.empty() ? MachineBootId() : application.bootId) {}

Clock& Clock::Inst() { return *FindSingle<Clock>(); }

double Clock::BootTime() const {
  if (m_application.interactive) return MachineBootSeconds() - m_bootStart;
  return m_bootTime;
}

std::int64_t Clock::WorldUtcNowMs() const {
  if (m_application.interactive && !m_application.wallClockMs) return MachineNowMs();
  if (m_application.interactive) return m_wallStartMs + std::llround(BootTime() * 1000);
  return m_wallStartMs + std::llround(m_bootTime * 1000);
}

int Clock::UtcOffsetSeconds() const {
  // SetUtcOffset stores the offset before the flag, so a thread that sees the flag also sees the
  // offset.
  if (m_zoneSet) return m_utcOffset;
  if (m_application.utcOffsetSeconds) return *m_application.utcOffsetSeconds;
  const std::time_t now = UtcNowMs() / 1000;
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::Advance(double seconds) {
  m_frameBeganMs = MainThreadMs();
  // The cap comes before the scale: a 2 s stall at timeScale 2 adds 2/3 s of game time, while real
  // time gets the whole 2 s.
  const double gameSeconds = std::min(seconds, kLongestGameStep) * timeScale;
  ++m_frame;
  m_time += gameSeconds;
  m_deltaTime = static_cast<float>(gameSeconds);
  m_realDeltaTime = static_cast<float>(seconds);
  Skip(seconds);
}

double Clock::FrameWorkMs() const { return MainThreadMs() - m_frameBeganMs; }

void Clock::Skip(double seconds) {
  m_realTime = m_realTime + seconds;
  Sleep(seconds);
}

void Clock::Sleep(double seconds) { m_bootTime = m_bootTime + seconds; }

}  // namespace engine
