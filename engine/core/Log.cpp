/*
 * Passes a message through the filter, standard error, the writing thread's kept lines and then
 * the listeners, in that order. `m_mutex` is recursive because a listener may itself log while it
 * is held; `m_announcing` then stops a second round. Other threads wait at the lock until the
 * listeners are done, but have echoed their line by then.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

#include "engine/core/SingleStore.h"

namespace engine {
namespace {

void Echo(LogType type, const std::string& message) {
  // Indexed by `LogType`, so the order must match the enum.
  constexpr std::array kPrefixes{"", "warning: ", "assertion: ", "error: ", "exception: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<std::size_t>(type)], message.c_str());
}

// Borrowed: whoever sets it must set it back to null before the vector dies.
thread_local std::vector<Log::Line>* t_kept = nullptr;

}  // namespace

void Log::KeepLinesOfThisThread(std::vector<Line>* lines) { t_kept = lines; }

// Tells `m_onMessage` alone, since `m_onMessageThreaded` had its turn in `Write`.
void Log::Announce(const Line& line) {
  const std::scoped_lock lock(m_mutex);
  if (std::exchange(m_announcing, true)) return;
  Guarded([&] { m_onMessage(line.message, line.trace, line.type); });
  m_announcing = false;
}

Log& Log::Inst() { return SingleStore::Current()->log; }

void Log::Write(LogType type, const std::string& message, const std::string& trace) {
  if (!SingleStore::Current()) return Echo(type, message);

  Log& log = Inst();
  if (type < log.m_filter) return;
  if (type >= log.m_echo) Echo(type, message);
  if (t_kept) t_kept->push_back({type, message, trace});

  const std::scoped_lock lock(log.m_mutex);
  // What a listener logs is not announced again, or it would hear itself for ever.
  if (std::exchange(log.m_announcing, true)) return;
  // A listener's exception re-enters `Write` through `Guarded` while the flag is still set, so it
  // is not announced, and the flag is still cleared below.
  Guarded([&] {
    if (std::this_thread::get_id() == log.m_mainThread) log.m_onMessage(message, trace, type);
    log.m_onMessageThreaded(message, trace, type);
  });
  log.m_announcing = false;
}

void Log::OnMessage(Listener listener) {
  const std::scoped_lock lock(m_mutex);
  m_onMessage.Add(std::move(listener));
}

void Log::OnMessageThreaded(Listener listener) {
  const std::scoped_lock lock(m_mutex);
  m_onMessageThreaded.Add(std::move(listener));
}

}  // namespace engine
