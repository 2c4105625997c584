/*
 * Launches the demo and checks that its entry icons open and close their games and keep their idle
 * motion.
 */
#include <cmath>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using EntryIcons = SdkTest;

TEST_F(EntryIcons, EachOpensItsGame) {
  LaunchDemo();
  for (const auto& [icon, view] : {std::pair{"QBScratchView", "ScratchGameView"},
                                   {"QBSlotView", "GameSlotView"},
                                   {"QBWheelView", "GameWheelView"}}) {
    Tap(fmt::format("{}/mOpenBtn", icon));
    Wait(1);
    Tap(fmt::format("{}/btnclose", view));
  }
}

TEST_F(EntryIcons, TheReelStepsAndTheNeedleTurns) {
  LaunchDemo();
  const Material& reel = *Get("QBSlotView/mNum").Require<Image>().material;
  // Waiting for the first step fixes the starting point, so the 1.8 s that follow reach the next
  // one.
  ASSERT_TRUE(WaitUntil([&] { return reel.GetFloat("_Number") == .25f; }));
  Wait(1.8);
  EXPECT_EQ(reel.GetFloat("_Number"), .5f);

  const float before = Get("QBWheelView/mPoint").Rotation();
  Wait(.25);
  // The remainder brings the difference into -180 to 180, so a quarter turn across zero reads as
  // -90 and not as 270.
  EXPECT_NEAR(std::remainder(Get("QBWheelView/mPoint").Rotation() - before, 360.f), -90, 7);
}

}  // namespace
}  // namespace test
