// A small coverage-guided fuzzer: an input that takes the readers along an edge not seen before is kept and mutated on.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "engine/core/Random.h"
#include "platform/standin/StandIns.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/EngineTest.h"

namespace {

// The compiler's hook has nowhere else to count.
constexpr std::size_t kEdgeSlots = 1 << 20;
// Static and zero from the start, so the hook can count even in code that runs before main.
bool g_edgeSeen[kEdgeSlots];
// g_edges counts the slots in use, so two edges that share a slot count as one.
std::size_t g_edges, g_lastBlock;

}  // namespace

// The compiler puts a call to this name into the blocks of instrumented code. This function must
// not be instrumented itself, or it would call itself without end.
extern "C" void __sanitizer_cov_trace_pc() {
  // From this function's own address, so that a run is the same wherever the program was loaded.
  const std::size_t block = reinterpret_cast<std::size_t>(__builtin_return_address(0)) -
                            reinterpret_cast<std::size_t>(&__sanitizer_cov_trace_pc);
  bool& seen = g_edgeSeen[(block ^ g_lastBlock) % kEdgeSlots];
  g_edges += !seen;
  seen = true;
  // The factor gives an edge its direction. Without it, A to B and B to A would share the slot A ^
  // B, and a block that repeats would land in slot 0.
  g_lastBlock = block * 31;
}

namespace test {
namespace {

constexpr std::size_t kLongestInput = 4096;
// Pieces that random bytes would hardly form: JSON marks, deep nesting, half a surrogate pair, a
// cut-off character, and numbers at or past the limits, such as 9223372036854775808, one more than
// an int64 holds.
constexpr std::array kWords{"null",    "true",    "[",          "]",           "{",
                            "}",       "\"",      ":",          ",",           "[[[[[[[[",
                            "-",       "0.5",     "1e39",       "1e999",       "\\u0000",
                            "\\ud800", "\"\"",    "2147483647", "-2147483648", "9223372036854775808",
                            "<size=",  "</size>", "\xf0\x9f"};

void Mutate(std::string& input, const std::string& other, Random& random) {
  // An end of 0 counts as 1, so an empty input gives position 0, which replace, erase and insert
  // accept, and there is no division by zero.
  const auto below = [&](std::size_t end) { return random.Next() % std::max<std::size_t>(end, 1); };
  const std::size_t at = below(input.size()), length = 1 + below(8);
  switch (below(6)) {
    case 0: input.replace(at, 1, 1, static_cast<char>(random.Next())); break;
    case 1: input.erase(at, length); break;
    case 2: input.insert(at, kWords[below(kWords.size())]); break;
    case 3: input.insert(at, other.substr(below(other.size()), 1 + below(64))); break;
    case 4: input.insert(at, input.substr(at, length)); break;
    default:
      // Another value for a member, which leaves the JSON around it whole.
      if (const auto colon = input.find(':', at); colon != input.npos) {
        // In {"a":1,"b":2} the colon at 4 and the comma at 6 give a length of 1. Without a comma
        // or brace behind it the length is huge, and replace stops at the end of the input.
        input.replace(colon + 1, input.find_first_of(",}", colon) - colon - 1, kWords[below(kWords.size())]);
      }
  }
  input.resize(std::min(input.size(), kLongestInput));
}

class Fuzz : public EngineTest, public testing::WithParamInterface<FuzzTarget> {};

TEST_P(Fuzz, NoInputBreaksItsReader) {
  platform::InstallStandIns();
  Log::Inst().SetFilter(LogType::Exception);
  const char* wanted = std::getenv("TWOTURN_RUNS");
  const long runs = wanted ? std::atol(wanted) : 1500;

  std::vector<std::string> corpus = GetParam().seeds();
  // The table is shared by the whole program, so what earlier targets reached has to be cleared
  // for the counts to be this target's own.
  std::memset(g_edgeSeen, 0, sizeof g_edgeSeen);
  g_edges = 0;
  for (const std::string& seed : corpus) GetParam().read(seed);
  const std::size_t fromSeeds = g_edges;

  // A fixed seed makes a run repeatable.
  Random random(1);
  for (long run = 0; run < runs; ++run) {
    // Returns a copy, so mutating an input leaves the corpus as it was.
    const auto any = [&] { return corpus[random.Next() % corpus.size()]; };
    std::string input = any();
    for (int changes = random.Range(1, 4); changes > 0; --changes) Mutate(input, any(), random);
    const std::size_t before = g_edges;
    ASSERT_NO_THROW(GetParam().read(input)) << testing::PrintToString(input);
    // Kept inputs can be drawn again, so later changes build on what this one reached.
    if (g_edges > before) corpus.push_back(std::move(input));
  }
  fmt::print("{} runs: {} edges from the seeds, {} in the end, {} inputs kept\n", runs, fromSeeds, g_edges,
             corpus.size());
  // In a build without the hook's calls both counts are 0, and the test fails instead of passing
  // blindly.
  EXPECT_GT(g_edges, fromSeeds) << "the readers report no edges";
}

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(FuzzTargets()),
                         [](const auto& target) { return target.param.name; });

}  // namespace
}  // namespace test
