#include "sdk/core/GameExceptionTool.h"

#include "engine/core/Singles.h"

namespace Quobin::SDK {

using namespace engine;

void GameExceptionTool::Init() {
  auto& tool = Single<GameExceptionTool>();
  if (std::exchange(tool.m_Inited, true)) return;
  Log::Inst().OnMessage(tool.WhileAlive(&GameExceptionTool::OnMessage));
  Log::Inst().OnMessageThreaded(tool.WhileAlive(&GameExceptionTool::OnMessage));
}

void GameExceptionTool::AddListener(GameExceptionDelegate listener) {
  auto& tool = Single<GameExceptionTool>();
  const std::scoped_lock lock(tool.m_mutex);
  tool.m_GameExceptionDelegate.Add(std::move(listener));
}

void GameExceptionTool::OnMessage(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  std::unique_lock lock(m_mutex);
  const auto listeners = m_GameExceptionDelegate;
  lock.unlock();
  listeners(GameException(condition, stackTrace));
}

}  // namespace Quobin::SDK
