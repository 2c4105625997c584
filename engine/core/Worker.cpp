/*
 * Runs jobs on one thread and carries their results back. `Queue` fills `m_jobs`, `Serve` runs
 * each job unlocked and puts its action into `m_done`, and `Poll` runs those actions on its
 * caller's thread. `m_mutex` guards both queues and the two flags.
 */
#include "engine/core/Worker.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Singles.h"

namespace engine {

// `m_thread` is declared last, so the mutex, queues and flags exist before `Serve` starts to use
// them.
Worker::Worker() : m_thread([this] { Serve(); }) {}

// Jobs not yet begun are discarded; one that is running is waited for.
Worker::~Worker() {
  {
    const std::scoped_lock lock(m_mutex);
    m_stopping = true;
    m_jobs.clear();
  }
  m_wake.notify_all();
  m_thread.join();
}

Worker& Worker::Inst() { return Single<Worker>(); }

void Worker::Queue(Job job) {
  {
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
  }
  m_wake.notify_one();
}

void Worker::Free(std::shared_ptr<const void> held) {
  if (!held) return;
  Queue([held = std::move(held)]() mutable -> Action {
    held.reset();
    return {};
  });
}

void Worker::Serve() {
  detail::RefuseSinglesOnThisThread();
  std::unique_lock lock(m_mutex);
  while (true) {
    m_wake.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
    if (m_stopping) {
      // A picture that failed to decode left its error in this thread's storage, which SDL frees only on request.
      SDL_TLSCleanup();
      return;
    }
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // Set under the same lock as the pop, or `Settle` could see an empty queue while this job
    // still runs.
    m_busy = true;
    lock.unlock();
    Action finished;
    // What the job logs reaches the main thread's listeners together with its result.
    auto lines = std::make_shared<std::vector<Log::Line>>();
    Log::KeepLinesOfThisThread(lines.get());
    Guarded([&] { finished = job(); });
    Log::KeepLinesOfThisThread(nullptr);
    lock.lock();
    m_busy = false;
    // The result is stored under the lock that clears `m_busy`, so once `Settle` returns, `Poll`
    // finds it. `lines` is shared because the action outlives this pass of the loop.
    m_done.push_back([lines, finished = std::move(finished)] {
      for (const Log::Line& line : *lines) Log::Inst().Announce(line);
      finished();
    });
    if (m_jobs.empty()) m_idle.notify_all();
  }
}

void Worker::Poll() {
  std::deque<Action> due;
  {
    const std::scoped_lock lock(m_mutex);
    // Swapped out so that callbacks run without the lock and may queue new jobs. Each is guarded
    // on its own, so one that throws does not stop the rest.
    due.swap(m_done);
  }
  for (const Action& finished : due) Guarded(finished);
}

void Worker::Settle() {
  std::unique_lock lock(m_mutex);
  m_idle.wait(lock, [&] { return m_jobs.empty() && !m_busy; });
}

}  // namespace engine
