/*
 * Checks the rules on which folder may include which, first on the project's own table and then on
 * small tables written for the test. A table is parsed into `Floors`, which either judges a single
 * pair of paths with `Allows` or walks a source tree with `Check`. The remaining cases pin down
 * the wording of breaches and of parse errors, since that is what a developer gets to read.
 */
#include "tools/layers/Floors.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace layers {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Reads the table from the path that the build defines as `TWOTURN_FLOORS`, so an edit to that
// file can turn the cases below.
Floors HouseTable() {
  std::ifstream in(TWOTURN_FLOORS);
  std::ostringstream text;
  text << in.rdbuf();
  return Floors::Parse(text.str());
}

TEST(FloorsTest, HouseTableHoldsTheFloorsAndOnlyTheNamedWaysUp) {
  const Floors house = HouseTable();
  struct Case {
    const char* file;
    const char* include;
    bool allowed;
  };
  // Several pairs appear in both directions, because a floor that may be used from above must not
  // reach back: motion may include ui, but ui may not include motion. The same header can also be
  // open to one folder and closed to another, as BoxGameController.h is to sdk/wiring and
  // sdk/core/facade.
  const Case cases[] = {
      {"engine/render/Camera.cpp", "puzzle/board/Block.h", false},
      {"engine/core/Log.cpp", "engine/scene/Node.h", false},
      {"engine/scene/Node.cpp", "engine/render/Camera.h", false},
      {"engine/scene/Node.cpp", "engine/scene/Canvas.h", true},
      {"engine/render/Window.cpp", "engine/runtime/Runtime.h", false},
      {"engine/ui/Image.cpp", "engine/render/Material.h", true},
      {"engine/ui/Image.cpp", "engine/motion/Tween.h", false},
      {"engine/motion/Tween.cpp", "engine/ui/Image.h", true},
      {"engine/runtime/Runtime.cpp", "engine/scene/Scene.h", true},
      {"sdk/framework/events/GameEventManager.cpp", "sdk/games/shared/BoxGameView.h", false},
      {"sdk/games/slot/GameSlotView.cpp", "sdk/framework/view/BaseView.h", true},
      {"sdk/wiring/BoxEntrances.cpp", "sdk/games/shared/BoxGameController.h", true},
      {"sdk/core/facade/QBSDK.cpp", "sdk/games/shared/BoxGameController.h", false},
      {"sdk/core/facade/QBSDK.h", "sdk/games/shared/BoxGameController.h", false},
      {"sdk/core/login/SDKLogin.cpp", "platform/standin/AdStandIn.h", false},
      {"sdk/activities/invite/GameInviteView.cpp", "sdk/withdraw/QBWithdrawController.h", true},
      {"sdk/activities/invite/GameInviteView.cpp", "sdk/cashout/mdg/MDGController.h", false},
      {"sdk/withdraw/QBWithdrawController.cpp", "sdk/activities/invite/GameInviteController.h", false},
      {"sdk/cashout/tasks/TaskRules.cpp", "sdk/withdraw/QBWithdrawController.h", true},
      {"sandbox/Books.cpp", "sdk/core/server/ServerNet.h", false},
      {"puzzle/board/BlockMgr.h", "puzzle/ui/MainView.h", true},
      {"puzzle/ui/MainView.cpp", "puzzle/board/BlockMgr.h", false},
      {"puzzle/wiring/LevelFlow.cpp", "puzzle/board/BlockMgr.h", true},
      {"puzzle/flow/GameDataMgr.cpp", "puzzle/board/BlockMgr.h", false},
      {"puzzle/flow/GameMgr.h", "puzzle/ui/MainView.h", false},
      {"puzzle/ztbase/UISys.cpp", "puzzle/flow/GameMgr.h", false},
      {"app/App.cpp", "platform/standin/AdStandIn.h", true},
      {"tests/anything.cpp", "app/App.h", true},
  };
  for (const auto& [file, include, allowed] : cases) {
    // Declared afresh for each pair, so that the text of an earlier refusal cannot satisfy the
    // check on a later one.
    std::string rule;
    EXPECT_EQ(house.Allows(file, include, &rule), allowed) << file << " -> " << include;
    if (!allowed) {
      EXPECT_THAT(rule, HasSubstr(" stands on ")) << file;
    }
  }
}

TEST(FloorsTest, CheckNamesTheFileLineIncludeAndRule) {
  std::string pattern = fs::temp_directory_path() / "twoturn-floors-XXXXXX";
  const fs::path root = mkdtemp(pattern.data());
  const auto write = [&](const fs::path& file, std::string_view text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("low/A.h", "#pragma once\n#include <vector>\n");
  write("high/B.h", "#pragma once\n#include \"low/A.h\"\n");
  write("low/A.cpp", "#include \"low/A.h\"\n\n  #  include \"high/B.h\"  // up\n#include \"gone/C.h\"\n");
  write("low/Wiring.cpp", "#include \"high/B.h\"\n");
  const Floors floors = Floors::Parse(R"(
    floor low -- the ground
    floor high: low
    except low/Wiring.cpp: high -- wires the floor above
    except low/Old*.cpp: high -- used by nothing
  )");
  const auto breaches = floors.Check(root);
  // The tree goes before the first `ASSERT`, which would leave the test early and the folder
  // behind.
  fs::remove_all(root);

  ASSERT_EQ(breaches.size(), 2u);
  EXPECT_EQ(Describe(breaches[0]),
            "low/A.cpp:3: error: #include \"high/B.h\" runs up a floor: low (the ground) stands on nothing else");
  EXPECT_EQ(breaches[1].include, "gone/C.h");
  // The include in low/Wiring.cpp needed its exception, while no file matches the pattern with the
  // star, so that one alone is reported.
  EXPECT_THAT(floors.Unused(), ElementsAre("low/Old*.cpp"));
}

TEST(FloorsTest, MalformedTablesNameTheirFault) {
  // Returns the message of the error, or "parsed" for a table that was accepted, so that a missing
  // error shows up as a plain mismatch of text.
  const auto fault = [](const std::string& text) {
    try {
      (void)Floors::Parse(text);
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string("parsed");
  };
  EXPECT_THAT(fault("floor a\nstorey b: a\n"), HasSubstr("line 2: expected floor or except"));
  EXPECT_THAT(fault("floor a\nexcept a/X.cpp: a\n"), HasSubstr("line 2: an exception says why"));
  EXPECT_THAT(fault("floor a: b\n"), HasSubstr("a names b, which stands on no floor"));
}

}  // namespace
}  // namespace layers
