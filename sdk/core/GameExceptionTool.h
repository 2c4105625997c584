#pragma once

#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// An error from the engine's log.
class GameException : public std::runtime_error {
 public:
  GameException(const std::string& message, std::string stackTrace)
      : std::runtime_error(message), m_stackTrace(std::move(stackTrace)) {}

  [[nodiscard]] const std::string& StackTrace() const { return m_stackTrace; }

 private:
  std::string m_stackTrace;
};

using GameExceptionDelegate = engine::Callback<const GameException&>;

/// Hands logged errors and exceptions to listeners, on the thread that logged them. It hears both of the log's events,
/// so what the main thread logs arrives twice.
class GameExceptionTool : public engine::Object {
 public:
  static void Init();
  static void AddListener(GameExceptionDelegate listener);

 private:
  void OnMessage(const std::string& condition, const std::string& stackTrace, engine::LogType type);

  std::mutex m_mutex;
  engine::Signal<const GameException&> m_GameExceptionDelegate;
  bool m_Inited = false;
};

}  // namespace Quobin::SDK
