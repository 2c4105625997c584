#pragma once

#include <fmt/core.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

enum class LogType { Log, Warning, Assert, Error, Exception };

/// The engine's log. Any thread may write; lines go to standard error and to the two message events.
class Log {
 public:
  /// Receives the message, where it came from (empty when unknown) and its type.
  using Listener = Callback<const std::string&, const std::string&, LogType>;

  static Log& Inst();

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  /// Without a `Runtime` the line only goes to standard error.
  static void Write(LogType type, const std::string& message, const std::string& trace = {});

  /// Drops messages below this type.
  void SetFilter(LogType lowest) { m_filter = lowest; }
  /// Keeps messages below this type off standard error; listeners still get them.
  void SetEcho(LogType lowest) { m_echo = lowest; }

  /// A message kept for the main thread's listeners.
  struct Line {
    LogType type;
    std::string message, trace;
  };
  /// While `lines` is set, what this thread writes is also kept there, so that the main thread can announce it to its
  /// own listeners with `Announce` once the work that wrote it is done.
  static void KeepLinesOfThisThread(std::vector<Line>* lines);
  /// On the main thread: tells its listeners of a line that another thread wrote.
  void Announce(const Line& line);

  /// Hears the messages written on the main thread, and those that `Announce` hands over.
  void OnMessage(Listener listener);
  /// Hears every message, on the thread that wrote it.
  void OnMessageThreaded(Listener listener);

 private:
  std::recursive_mutex m_mutex;
  std::thread::id m_mainThread = std::this_thread::get_id();
  std::atomic<LogType> m_filter = LogType::Log, m_echo = LogType::Log;
  Signal<const std::string&, const std::string&, LogType> m_onMessage, m_onMessageThreaded;
  bool m_announcing = false;
};

/// Runs game code for the frame loop: an exception ends this one call, is logged, and the frame goes on.
template <class F>
void Guarded(F&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    Log::Write(LogType::Exception, error.what());
  }
}

}  // namespace engine
