/*
 * Feeds a console a script of good and bad lines and compares the whole text of its answers, one
 * JSON object to a line.
 */
#include "engine/drive/Console.h"

#include <sstream>

#include "tests/support/EngineTest.h"

namespace test {
namespace {

using ConsoleTest = EngineTest;

TEST_F(ConsoleTest, AnswersEachLineAndSurvivesBadOnes) {
  Build(R"(
    <Node name="view">
      <Button name="ok" size="100,80" pos="0,100"><Text name="label" text="OK" size="20,10"/></Button>
      <Button name="ok" size="100,80" pos="900,0"/>
    </Node>)");
  // Ten lines get eight answers: the blank one is skipped, and `quit` ends the serving before the
  // last `wait 1`. Indices count from 0, so ok[1] is the second button and ok[2] does not exist.
  // The byte \xff is not valid UTF-8 and must not spoil the JSON.
  std::istringstream in(
      "tap view/label\n\ntap ok[1]\ntap ok[2]\ntree ok\nwait soon\ntouch 1\nfly \xff\nquit\nwait 1\n");
  std::ostringstream out;
  Console(*this).Serve(in, out);
  EXPECT_EQ(out.str(), R"({"ok":true}
{"ok":false,"error":"ok[1] is off screen"}
{"ok":false,"error":"ok[2] is absent"}
{"ok":true,"nodes":[{"path":"TestCamera/TestCanvas/view/ok","rect":[325,527,100,80],"tappable":true},{"path":"TestCamera/TestCanvas/view/ok/label","rect":[365,562,20,10],"tappable":false,"text":"OK"}]}
{"ok":false,"error":"'soon' is not a number from 0 to 31622400"}
{"ok":false,"error":"an argument is missing"}
{"ok":false,"error":"there is no command 'fly'"}
{"ok":true}
)");
}

}  // namespace
}  // namespace test
