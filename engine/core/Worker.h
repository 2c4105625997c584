#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace engine {

/// Work that the frame must not wait for, such as reading a long reply or decoding a picture. One thread runs the jobs
/// in the order they were given, so that their results come back in that order, and the frame loop hands each result
/// to its callback on the main thread.
class Worker {
 public:
  Worker();
  ~Worker();
  static Worker& Inst();

  /// `work` runs on the worker's thread and must touch nothing that the main thread owns: it gets what it needs by
  /// value, and a single of the runtime that it asks for throws. `done` receives the result on the main thread, in a
  /// later frame; the result is then freed on the worker's thread, since a long reply takes the frame a while to free.
  /// When `work` throws, the error is logged and `done` receives `R{}`, so `R` must say "nothing" so.
  template <class F, class R = std::invoke_result_t<F&>>
  requires std::is_default_constructible_v<R>
  void Run(F work, std::type_identity_t<Callback<const R&>> done) {
    Queue([this, work = std::move(work), done = std::move(done)]() mutable -> Action {
      auto made = std::make_shared<R>();
      Guarded([&] { *made = work(); });
      // Shared by every copy of the action, so that the one that runs holds the last reference.
      auto result = std::make_shared<std::shared_ptr<const R>>(std::move(made));
      return [this, done = std::move(done), result] {
        std::shared_ptr<const R> taken = std::exchange(*result, nullptr);
        if (!taken) return;
        done(*taken);
        Free(std::move(taken));
      };
    });
  }

  /// Hands the finished results to their callbacks; the frame loop calls it.
  void Poll();
  /// Blocks until every job given so far has run, so that the next `Poll` answers them all.
  void Settle();
  /// Whether the caller runs on the worker's thread.
  [[nodiscard]] bool IsWorkerThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

 private:
  using Job = std::function<Action()>;

  void Queue(Job job);
  /// Lets go of `held` on the worker's thread.
  void Free(std::shared_ptr<const void> held);
  void Serve();

  std::mutex m_mutex;
  std::condition_variable m_wake, m_idle;
  std::deque<Job> m_jobs;
  std::deque<Action> m_done;
  bool m_busy = false, m_stopping = false;
  std::thread m_thread;
};

}  // namespace engine
