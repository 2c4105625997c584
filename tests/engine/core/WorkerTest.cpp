/*
 * Checks on which thread a worker's job, its callback and the freeing of its result take place, in
 * what order answers arrive, and what a failing job answers. The tests queue jobs with Run, let
 * time pass with Wait, then look at what the callbacks noted. The notes are locals captured by
 * reference, so the answers have to be in before a test returns.
 */
#include "engine/core/Worker.h"

#include <thread>

#include "engine/time/Clock.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using testing::ElementsAre;

TEST_F(EngineTest, WorkRunsOffTheMainThreadAndItsResultsComeBackInOrderOnIt) {
  const auto main = std::this_thread::get_id();
  std::vector<std::pair<int, bool>> results;
  for (int job = 0; job < 3; ++job) {
    Worker::Inst().Run(
        [job, main] {
          if (job == 1) Log::Warning("job {} looked at its input", job);
          return std::pair{job * 10, std::this_thread::get_id() != main};
        },
        [&](const std::pair<int, bool>& result) {
          EXPECT_EQ(std::this_thread::get_id(), main);
          results.push_back(result);
        });
  }
  // Even a job that finishes at once may answer only later, never from inside Run.
  EXPECT_TRUE(results.empty()) << "answered within the call";
  Wait(.05);
  EXPECT_THAT(results, ElementsAre(std::pair{0, true}, std::pair{10, true}, std::pair{20, true}));
  // What a job logs reaches the main thread's listeners too.
  EXPECT_EQ(Logged("job 1 looked at its input"), 1);
}

TEST_F(EngineTest, AResultIsFreedOffTheMainThreadOnceItsCallbackHasRun) {
  /// Tells where it was freed; one that was moved from tells nothing.
  struct Noted {
    Noted() = default;
    explicit Noted(std::thread::id* freedOn) : freedOn(freedOn) {}
    // The source is emptied, so of all the objects a result is moved through only the last holder
    // reports; otherwise the end of a moved-from temporary would be noted as well.
    Noted(Noted&& other) noexcept : freedOn(std::exchange(other.freedOn, nullptr)) {}
    Noted& operator=(Noted&& other) noexcept {
      freedOn = std::exchange(other.freedOn, nullptr);
      return *this;
    }
    ~Noted() {
      if (freedOn) *freedOn = std::this_thread::get_id();
    }
    std::thread::id* freedOn = nullptr;
  };
  const auto main = std::this_thread::get_id();
  // Starts as the main thread, so the last check also fails when the result is never freed.
  std::thread::id freedOn = main;
  bool answered = false;
  Worker::Inst().Run([&freedOn] { return Noted(&freedOn); }, [&](const Noted&) { answered = true; });
  Wait(.05);
  // The freeing follows the callback, so `answered` alone does not show that freedOn has been
  // written; the worker is settled before it is read.
  Worker::Inst().Settle();
  EXPECT_TRUE(answered);
  EXPECT_NE(freedOn, main);
}

TEST_F(EngineTest, AJobThatThrowsOrReachesForTheMainThreadIsLoggedAndAnsweredWithNothing) {
  ExpectFault("no such input");
  ExpectFault("asked for a single of the runtime");
  std::vector<int> answers;
  const auto note = [&](const int& answer) { answers.push_back(answer); };
  Worker::Inst().Run([]() -> int { throw std::runtime_error("no such input"); }, note);
  // The 7 keeps a real clock reading apart from the empty answer: had the call worked, the result
  // would not be 0.
  Worker::Inst().Run([] { return static_cast<int>(Clock::Inst().RealTime()) + 7; }, note);
  Worker::Inst().Run([] { return 1; }, note);
  Wait(.05);
  // A failed job still answers in its turn, with an int's empty value 0, and the job after it runs
  // as usual.
  EXPECT_THAT(answers, ElementsAre(0, 0, 1));
  EXPECT_EQ(Logged("no such input"), 1);
  EXPECT_EQ(Logged("asked for a single of the runtime"), 1);
}

}  // namespace
}  // namespace test
