/*
 * Launches the demo, gathers from its log the controllers that were registered, and compares their
 * names in order with a fixed list. The match is exact, so a controller that is added, removed or
 * moved needs the same change here. Controllers of the task windows are filtered out first and may
 * change freely.
 */
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using ControllersTest = SdkTest;

// They hear the login in this order, and the last two listen to those before them.
TEST_F(ControllersTest, EveryFeatureIsRegisteredInItsTurn) {
  LaunchDemo();
  constexpr std::string_view kPrefix = "Registered ", kSuffix = "Controller";
  std::vector<std::string> names;
  for (const std::string& line : log) {
    // Both ends must fit, so other log lines are passed over. The prefix ends in a space that the
    // suffix lacks, so the two cannot overlap and the length computed next cannot fall below zero.
    if (!line.starts_with(kPrefix) || !line.ends_with(kSuffix)) continue;
    // Cuts 11 characters in front and 10 behind: the 25 of "Registered RuleController" leave the 4
    // of "Rule".
    const std::string name = line.substr(kPrefix.size(), line.size() - kPrefix.size() - kSuffix.size());
    // The length check keeps the plain "NWD" and "MDG", which close the list below; a longer name
    // with either beginning is left out.
    const bool isTaskWindow = name.size() > 3 && (name.starts_with("NWD") || name.starts_with("MDG"));
    if (!isTaskWindow) names.push_back(name);
  }
  EXPECT_THAT(names, testing::ElementsAreArray<std::string>({"MultipleGame",
                                                             "FloatGame",
                                                             "BoxSettle",
                                                             "PopGame",
                                                             "PassGame",
                                                             "BubbleGame",
                                                             "ScratchGame",
                                                             "BoxGame",
                                                             "GameSlot",
                                                             "Comment",
                                                             "GameSignIn",
                                                             "GameWheel",
                                                             "GameLoading",
                                                             "GameAchievements",
                                                             "GameToast",
                                                             "PickOneGame",
                                                             "CardGame",
                                                             "OfflineGame",
                                                             "GameInvite",
                                                             "QBWithdraw",
                                                             "QBWithdrawRequest",
                                                             "QBFragment",
                                                             "QBFragmentBubble",
                                                             "QBRaffle",
                                                             "QBRecruit",
                                                             "QBRecruitDetail",
                                                             "Rule",
                                                             "NWD",
                                                             "MDG"}));
}

}  // namespace
}  // namespace test
