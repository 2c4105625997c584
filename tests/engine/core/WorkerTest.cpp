#include "engine/core/Worker.h"

#include <thread>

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
  EXPECT_TRUE(results.empty()) << "answered within the call";
  Wait(.05);
  EXPECT_THAT(results, ElementsAre(std::pair{0, true}, std::pair{10, true}, std::pair{20, true}));
  // What a job logs reaches the main thread's listeners too.
  EXPECT_EQ(Logged("job 1 looked at its input"), 1);
}

TEST_F(EngineTest, AResultIsFreedOffTheMainThreadOnceItsCallbackHasRun) {
  /// Tells where it was freed; one that was moved from tells nothing.
  struct Noted {
    explicit Noted(std::thread::id* freedOn) : freedOn(freedOn) {}
    Noted(Noted&& other) noexcept : freedOn(std::exchange(other.freedOn, nullptr)) {}
    ~Noted() {
      if (freedOn) *freedOn = std::this_thread::get_id();
    }
    std::thread::id* freedOn;
  };
  const auto main = std::this_thread::get_id();
  std::thread::id freedOn = main;
  bool answered = false;
  Worker::Inst().Run([&freedOn] { return Noted(&freedOn); }, [&](const Noted&) { answered = true; });
  Wait(.05);
  Worker::Inst().Settle();
  EXPECT_TRUE(answered);
  EXPECT_NE(freedOn, main);
}

TEST_F(EngineTest, AJobThatThrowsIsLoggedAndTheNextStillRuns) {
  ExpectFault("no such input");
  int answered = 0;
  Worker::Inst().Run([]() -> int { throw std::runtime_error("no such input"); }, [&](const int&) { ++answered; });
  Worker::Inst().Run([] { return 1; }, [&](const int& one) { answered += one * 10; });
  Wait(.05);
  EXPECT_EQ(answered, 10);
  EXPECT_EQ(Logged("no such input"), 1);
}

}  // namespace
}  // namespace test
