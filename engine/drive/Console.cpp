/*
 * Drives the running game from lines of text. `Serve` reads a line, `Execute` looks up its first
 * word in `m_commands`, and the command takes what it needs from the same `Arguments`, which
 * shrinks as it is read. Each command gets one line of JSON back, and an exception becomes an
 * answer with `ok` false. Text that a command leaves unread is ignored.
 */
#include "engine/drive/Console.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kBlanks = " \t\r";
constexpr double kYearSeconds = 366. * 24 * 3600;

Vec2 Pixel(Console::Arguments& arguments) {
  constexpr double kFar = 1e5;
  // Read in a statement of its own, so that x is taken from the line before y.
  const double x = arguments.Number(-kFar, kFar);
  return {x, arguments.Number(-kFar, kFar)};
}

// Coordinates are rounded to whole numbers, halves away from zero, so 10.5 becomes 11. `text` is
// left out when the node has none.
Json Describe(const Driver::NodeInfo& node) {
  Json described{{"path", node.path}, {"rect", Json::array()}, {"tappable", node.tappable}};
  for (int i = 0; i < 4; ++i) described["rect"].push_back(std::lround(node.rect[i]));
  if (node.text) described["text"] = *node.text;
  return described;
}

void SetNet(std::string_view word) {
  if (word == "lose") return Http::Inst().LoseNextReply();
  if (word == "on") return Http::Inst().SetMode(NetMode::On);
  if (word == "off") return Http::Inst().SetMode(NetMode::Off);
  if (word == "hold") return Http::Inst().SetMode(NetMode::Hold);
  throw DriveError("net takes on, off, hold or lose");
}

}  // namespace

// Takes the word and just one blank after it: "type  hi" yields "type" and leaves " hi", so `Rest`
// keeps any further blanks. The views point into the line given to `Execute`, which must outlive
// them.
std::string_view Console::Arguments::Word() {
  // For blank text the search gives `npos`; the minimum turns that into the whole length, and the
  // check below then throws.
  m_text.remove_prefix(std::min(m_text.find_first_not_of(kBlanks), m_text.size()));
  if (m_text.empty()) throw DriveError("an argument is missing");
  const std::string_view word = m_text.substr(0, m_text.find_first_of(kBlanks));
  m_text.remove_prefix(std::min(word.size() + 1, m_text.size()));
  return word;
}

// Both bounds are allowed. The error quotes the word as it was typed.
double Console::Arguments::Number(double min, double max) {
  const std::string_view word = Word();
  float value = 0;
  if (!Fields::Parse(word, value) || value < min || value > max) {
    throw DriveError(fmt::format("'{}' is not a number from {} to {}", word, min, max));
  }
  return value;
}

// May be empty without an error, unlike `Word`, so a bare `tree` passes an empty text to the
// driver.
std::string_view Console::Arguments::Rest() { return std::exchange(m_text, {}); }

// The commands keep a reference to `driver`, which must therefore outlive the console.
Console::Console(Driver& driver) {
  Add("wait", [&](Arguments& arguments, Json&) { driver.Wait(arguments.Number(0, kYearSeconds)); });
  Add("background", [&](Arguments& arguments, Json&) { driver.Background(arguments.Number(0, kYearSeconds)); });
  Add("clock", [](Arguments& arguments, Json&) {
    Clock::Inst().SetDeviceClock(arguments.Number(-10 * kYearSeconds, 10 * kYearSeconds));
  });
  Add("tap", [&](Arguments& arguments, Json&) { driver.Tap(arguments.Rest()); });
  Add("touch", [&](Arguments& arguments, Json&) { driver.Touch(Pixel(arguments)); });
  Add("drag", [&](Arguments& arguments, Json&) {
    // The two declarations run in order: "drag 1 2 3 4 5" goes from (1, 2) to (3, 4), and 5 is
    // left for the last argument.
    const Vec2 from = Pixel(arguments), to = Pixel(arguments);
    driver.Drag(from, to, arguments.Number(0, 3600));
  });
  Add("type", [&](Arguments& arguments, Json&) { driver.Type(std::string(arguments.Rest())); });
  Add("tree", [&](Arguments& arguments, Json& answer) {
    // The reference holds only while `answer` gains no other key, so add further fields after the
    // loop.
    Json& nodes = answer["nodes"] = Json::array();
    for (const auto& node : driver.Tree(arguments.Rest())) nodes.push_back(Describe(node));
  });
  Add("shot", [&](Arguments& arguments, Json&) { driver.Shot(std::string(arguments.Rest())); });
  Add("frames", [&](Arguments& arguments, Json& answer) {
    // The cast drops any fraction, so 2.9 runs 2 frames; the lower bound of 1 rules out zero.
    const Driver::FrameCost cost = driver.Frames(static_cast<int>(arguments.Number(1, 1e6)));
    answer.update({{"update_ms", cost.updateMs},
                   {"frame_ms", cost.frameMs},
                   {"draw_calls", cost.drawCalls},
                   {"nodes", cost.nodes}});
  });
  Add("net", [](Arguments& arguments, Json&) { SetNet(arguments.Word()); });
  Add("quit", [](Arguments&, Json&) { Runtime::Inst().Quit(); });
}

// A name added twice keeps the later command.
void Console::Add(std::string name, Command command) { m_commands[std::move(name)] = std::move(command); }

std::string Console::Execute(std::string_view line) {
  Json answer{{"ok", true}};
  try {
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    const auto command = m_commands.find(name);
    if (command == m_commands.end()) throw DriveError(fmt::format("there is no command '{}'", name));
    command->second(arguments, answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields that the command had already filled in are not sent
    // with the error.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Written without indentation, so the answer stays on one line. Invalid UTF-8, from a node's
  // text say, is replaced where the default handler would throw, outside the `try`.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Console::Serve(std::istream& in, std::ostream& out) {
  // The running check comes before the read: after `quit` its answer is still written, and the
  // loop ends without waiting for another line.
  for (std::string line; Runtime::Inst().IsRunning() && std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();
    // Blank lines get no answer. `std::endl` flushes, so a reader that waits for the answer before
    // it sends more is not left hanging.
    if (line.find_first_not_of(kBlanks) != line.npos) out << Execute(line) << std::endl;
  }
}

}  // namespace engine
