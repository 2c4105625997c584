/*
 * Drives the game through scripted walks: each trip sets the app up, in most cases with JSON
 * settings handed to Play, then presses its way from view to view and marks named stops. The steps
 * depend on the ones before them, since a press needs the view that an earlier press, wait or
 * linked pair brought up. A few helpers carry the sequences that several trips share, such as
 * taking an award or filling in a withdrawal. The trips leave as one table of names and functions.
 * Apart from them, a JSON helper stretches the lists in a reply to a chosen length.
 */
#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"
#include "tools/tour/Tour.h"

namespace tour {
namespace {

using namespace engine;

// In seconds, 86400, as are the spans handed to Background and Return. Being a double, it also
// serves as the divisor for fmod in DaysAway.
constexpr double kDay = 24 * 3600;
/// Until a reward window shows its refusing button.
constexpr double kOfferSeconds = 3.2;
constexpr auto kNoWaiting = R"({"everyRound": {"beginCountdown": 0, "freePerDay": 0}, "player": {"earlierDays": 3}})";
// 1250 cents is 12.50 in whole money. Several trips share these settings, so a change here moves
// the balances at all their stops.
constexpr auto kWealthy = R"({"player": {"coins": 24000, "cents": 1250, "earlierDays": 3}})";

/// Takes an award as it stands.
void Settle(Tour& t, const std::string& stop = {}) {
  // An empty name skips the stop, for trips that merely need the award out of the way before going
  // on.
  if (!stop.empty()) t.Stop(stop, "BoxSettleView", kOfferSeconds);
  std::ignore = t.WaitUntil([&] { return t.CanTap("btn_claim") || t.CanTap("btn_close2"); });
  // The wait ends as soon as either button can be tapped, and its result is dropped, so one of the
  // two is pressed even after a timeout. The claim button goes first when both are there.
  t.Press(t.Sees("btn_claim") ? "btn_claim" : "btn_close2");
}

// Needs the cash cards in view already: CashOut comes here after closing the conditions, Welcome
// after pressing Withdraw_btn. Both inputs get the same text, so the confirmation matches the
// account. The form is complete by the time of the optional stop, and the request goes out after
// it.
void Withdraw(Tour& t, const std::string& stop = {}) {
  t.Press("CashCard");
  for (const char* input : {"accountInput", "confirmInput"}) {
    t.Press(input);
    t.Type("robin@example.com");
  }
  if (!stop.empty()) t.Stop(stop, "QBWithdrawRequestView");
  t.Press("QBWithdrawRequestView/withdrawBtn");
}

void FirstRun(Tour& t) {
  t.Start({});
  t.Stop("loading", "LoadingView", 1.2);
  for (int page = 1; page <= 3; ++page) {
    t.Stop(fmt::format("guide-{}", page), fmt::format("m_Guide_{}", page));
    // Both tiles of a page are pressed before the next page's stop: m_Block_1_1 and m_Block_1_2
    // come before guide-2, which makes six presses in all.
    for (int tile = 1; tile <= 2; ++tile) t.Press(fmt::format("m_Block_{}_{}", page, tile));
  }
  t.Press("m_GotIt");
  LinkOnePair();
  t.Stop("board-small", "MainView", .15);
  LinkOnePair();
  t.Stop("unveiling", "NewSlots");
}

void Screens(Tour& t) {
  t.Play(8, {"Fragment"}, kWealthy);
  t.Stop("board-large", "MainView");
  t.Press("m_SettingBtn");
  t.Stop("settings", "SettingView");
  t.Press("m_HowToPlay");
  t.Stop("how-to-play", "HowToPlayView", 3);
  t.Press("m_CloseBtn");
  t.Press("SettingView/m_Close");
  t.Press("m_DetailsBtn");
  t.Stop("details", "DetailsView");
  t.Press("m_CloseBtn");
  t.Press("m_Shop");
  t.Stop("shop", "m_BuyBtn");
  t.Press("m_BuyBtn");
  t.Stop("shop-offer", "m_Buy");
  t.Press("m_Buy");
  t.Stop("shop-bought", "m_Get");
  t.Press("m_Get");
}

void Losing(Tour& t) {
  // The saved game has to be in place before Start, so that the app comes up with this level and
  // guide state instead of as a first run.
  Files::Replace(t.application.dataFolder + "/GameData.json", R"({"level":5,"guide":1})");
  t.Start({});
  t.Stop("bomb-guide", "BoomGuide");
  t.Touch({20, 20});
  t.Play(1, {}, R"({"player": {"coins": 1200}})");
  // Nothing is linked, so the level's time runs out by itself. The limit comes from the board,
  // with one second to spare: 60 seconds left gives a wait of up to 61.
  std::ignore = t.WaitUntil([&] { return t.Sees("ReviveView"); }, ReadBoard().seconds + 1);
  t.Stop("revive", "m_NoThanks");
  t.Press("m_NoThanks");
  t.Stop("home", "HomeView", 2);
}

void Winning(Tour& t) {
  t.Play(2, {}, R"({"rounds": {"achievement": {"points": [9000, 9001, 9002, 9003]}}, "player": {"earlierDays": 3}})");
  // The prize's settle held on its way, so that the board shows that it is won.
  Http::Inst().SetMode(NetMode::Hold);
  ClearLevel();
  t.Stop("level-won", "m_Won/Settling", 1);
  // The held settle has to be let through before the next stop, which shows the view that follows
  // the won board.
  Http::Inst().SetMode(NetMode::On);
  t.Stop("pass", "PassView", kOfferSeconds);
  t.Press("m_Double");
  t.Stop("ad", "TestAd", 0);
  t.Stop("pass-doubled", "m_Claim", 2);
}

void Boxes(Tour& t) {
  t.Play(1, {"Bubble", "Float"}, kNoWaiting);
  LinkOnePair();
  t.Stop("bubble", "btn_bubble", 3);
  t.Press("btn_bubble");
  t.Stop("box", "BoxGameView", kOfferSeconds);
  t.Press("btn_unlock");
  t.Stop("settle", "BoxSettleView", kOfferSeconds);
  t.Press("btn_double");
  Settle(t, "settle-doubled");
}

/// The floating things beside the tiles of the widest board, and under the game's dialogs.
void Floating(Tour& t) {
  t.Play(8, {"Bubble", "Float", "Fragment"}, R"({"player": {"earlierDays": 3}, "everyRound": {"beginCountdown": 0,
      "freePerDay": 0}, "rounds": {"pieces": {"beginCountdown": 0}}})");
  LinkOnePair();
  t.Stop("floating", "btn_bubble", 2);
  // The closing button has two uses: the stop looks for it as the sign that the dialog is open,
  // and the press then takes the dialog away before the next opener. Its path names the view,
  // because m_CloseBtn occurs in more than one.
  for (const auto& [opener, dialog, closer] : {std::tuple("m_Shop", "shop", "ShopView/m_CloseBtn"),
                                               std::tuple("m_SettingBtn", "settings", "SettingView/m_Close"),
                                               std::tuple("m_DetailsBtn", "rules", "DetailsView/m_CloseBtn")}) {
    t.Press(opener);
    t.Stop(fmt::format("floating-under-the-{}", dialog), closer);
    t.Press(closer);
  }
}

void Offers(Tour& t) {
  t.Play(1, {"Multiple", "Offline"}, R"({"player": {"earlierDays": 3},
      "rounds": {"multiple": {"beginCountdown": 0, "playCountdown": 0, "freePerDay": 0}}})");
  LinkOnePair();
  t.Stop("pick-one", "PickOneGameView", kOfferSeconds);
  t.Press("BtnBox_1");
  Settle(t);
  t.Wait(3);
  // The same action as before now leads to the card view instead of the pick-one view, so the two
  // halves can't be swapped without swapping their stops and buttons too.
  LinkOnePair();
  t.Stop("card", "CardGameView", kOfferSeconds);
  t.Press("OpenBtn");
  Settle(t);
  t.Wait(3);
  t.Background(3600);
  t.Stop("offline", "OfflineGameView", kOfferSeconds);
  t.Press("BtnBox_0");
  Settle(t);
}

void Spins(Tour& t) {
  t.Play(3, {}, R"({"rounds": {"slot": {"prizes": [{"id": 7, "cents": 25}]}}, "player": {"earlierDays": 3}})");
  for (const auto& [icon, name] : {std::pair("SDKView/m_Slots", "slot"), std::pair("SDKView/m_Wheel", "wheel")}) {
    // Both games share the button names btnspin and btnclose, so the first has to be closed before
    // the second is opened.
    t.Press(icon);
    t.Stop(name, "btnspin");
    t.Press("btnspin");
    Settle(t);
    t.Wait(3);
    t.Press("btnclose");
  }
}

void Scratching(Tour& t) {
  t.Play(3, {}, R"({"player": {"earlierDays": 3}, "rounds": {"scratch": {"freePerDay": 1}}})");
  t.Press("SDKView/m_Card");
  t.Press("btnrule");
  t.Stop("rules", "RuleView");
  t.Touch({20, 20});
  const Vec2 middle = Driver::PixelOf(t.Get("ScratchGameView"));
  // Pixels on the screen for one unit of layout, measured on a button whose size is known in both.
  // A button 100 units wide that covers 150 pixels gives 1.5, and a stroke then reaches 375 pixels
  // to either side of the middle.
  const float unit = t.Get("btnrule").ScreenRect().Size().x / t.Get("btnrule").Size().x;
  // Five level strokes, 90 units apart, from 180 above or below the middle to 180 on the other
  // side. The stop comes after the first, while the rest of the card is still unscratched.
  for (int row = -2; row <= 2; ++row) {
    t.Drag(middle + Vec2(-250, row * 90) * unit, middle + Vec2(250, row * 90) * unit, .3);
    if (row == -2) t.Stop("scratch", "ScratchGameView", 0);
  }
  Settle(t);
  t.Stop("scratch-locked", "btnunlock", 2);
}

void Pieces(Tour& t) {
  t.Play(3, {"Fragment"}, kWealthy);
  t.Press("m_Prize");
  t.Stop("pieces", "QBFragmentView");
  t.Press("m_StartBtn");
  t.Stop("pieces-award", "m_GetBtn");
  t.Press("m_GetBtn");
  t.Press("m_Rules");
  t.Stop("pieces-rules", "m_DetailView");
  t.Press("m_DetailView/m_Close");
  t.Press("m_Back");
  t.Stop("pieces-leave", "m_Stay");
}

void Raffle(Tour& t) {
  t.Play(3, {}, kWealthy);
  t.Press("m_Raffle");
  t.Press("betbtn");
  t.Stop("raffle", "QBRaffleView");
  t.Press("spinbtn");
  t.Stop("raffle-prize", "SettleWidget");
  t.Press("SettleWidget/mCloseBtn");
  t.Background(3700);
  t.Press("record_btn");
  t.Stop("raffle-records", "RecordWidget");
  t.Press("RecordWidget/mCloseBtn");
  t.Press("rule_btn");
  t.Stop("raffle-rules", "RuleWidget");
}

void Milestone(Tour& t) {
  t.Play(1, {}, R"({"player": {"cents": 1000},
      "rounds": {"achievement": {"points": [2, 900, 1800, 2700], "prizes": [{"cents": 100}]}}})");
  LinkOnePair();
  t.Stop("achievement", "GameAchievementsView", kOfferSeconds);
  t.Press("btn_close");
  t.Press("StarBtn/5");
  t.Stop("rating", "CommentView");
  t.Press("Later_btn");
  t.Stop("spotlight", "CircleGuideView", 2);
}

void Friends(Tour& t) {
  t.Play(3, {}, kWealthy);
  t.Press("m_7Days");
  t.Stop("sign-in", "btnGet");
  t.Press("btnGet");
  Settle(t);
  // The trip goes on to the invitation whether or not the sign-in view is still open after the
  // award.
  if (t.Sees("btnClose")) t.Press("btnClose");
  t.Press("m_Invite");
  t.Stop("invite", "GameInviteView");
  t.Press("inviteBtn");
  t.Stop("share", "ShareSheet");
}

void Partners(Tour& t) {
  t.Play(1);  // For the resources, which only a running app has.
  t.Play(1, {}, Resources::ReadText("Sandbox/partners.json").value());
  t.Stop("partner-icons", "QBRecruitItem", 2);
  t.Press("QBRecruitItem");
  t.Stop("partner", "QBRecruitDetailView");
}

void CashOut(Tour& t) {
  t.Play(3, {}, kWealthy);
  t.Press("m_GoldBtn");
  t.Stop("withdraw-coins", "CoinCard");
  t.Press("backObj");
  t.Press("m_CashBtn");
  t.Stop("withdraw", "CashCard");
  t.Press("CashCard[1]");
  t.Stop("withdraw-conditions", "conditionPanel");
  t.Press("conditionPanel/backObj");
  Withdraw(t, "withdraw-form");
  t.Press("historyBtn");
  t.Stop("withdraw-history", "HistoryRow");
  t.Press("historyPanel/backObj");
  t.Press("backObj");
  // Holding the network before the press keeps the raffle's loading view up long enough for the
  // stop. The mode belongs to the shared Http instance and would outlast the trip, so it is turned
  // back on at the end.
  Http::Inst().SetMode(NetMode::Hold);
  t.Press("m_Raffle");
  t.Stop("waiting", "GameLoadingUI");
  Http::Inst().SetMode(NetMode::On);
}

void Welcome(Tour& t) {
  t.Play(1, {"NoviceWithdraw"}, R"({"player": {"earlierDays": 3}, "newUserTasks": {
      "Levels": {"title": "Finish a level", "target": 1}, "Login": {"title": "Log in", "target": 1},
      "Share": {"title": "Invite a friend", "target": 1}, "Bubble": null, "Slots": null, "Scratch": null, "Wheel": null}})");
  t.Stop("welcome", "NWDStartView");
  t.Press("mClainBtn");
  t.Stop("welcome-tasks", "NWDMainTaskView", 3);
  t.Press("Share/Button");
  t.Press("Sheet/Share");
  // With targets of 1, one share and this one cleared level do for their tasks. The trip takes no
  // step of its own for Login.
  ClearLevel();
  t.Stop("welcome-done", "Withdraw_btn", 3);
  t.Press("Withdraw_btn");
  Withdraw(t);
  t.Stop("welcome-sent", "NWDTipsView", 3);
}

/// The welcome gift's card, from the least that it may hold to more than it ever should.
void WelcomeAmounts(Tour& t) {
  for (const auto& [cents, name] :
       {std::pair(30, "30-cents"), std::pair(10'000, "100-dollars"), std::pair(1'000'000, "10000-dollars")}) {
    t.Play(1, {"NoviceWithdraw"},
           fmt::format(R"({{"player": {{"earlierDays": 3}}, "withdraw": {{"newUser": {{"prize": {{"cents": {}}}}}}}}})",
                       cents));
    t.Stop(fmt::format("welcome-{}", name), "NWDStartView");
  }
}

// Shared start of the gift trips, which differ in the cents set for the Login task. An empty stop
// name goes straight to the press. It returns a second after joining, with the game on level 3's
// settings.
void JoinTheGift(Tour& t, int loginCents, const std::string& stop) {
  t.Play(
      3, {"ThreeDayGift"},
      fmt::format(R"({{"player": {{"earlierDays": 3}}, "threeDayTasks": {{"Login": {{"cents": {}}}}}}})", loginCents));
  if (!stop.empty()) t.Stop(stop, "MDGStartTaskView", 1.3);
  t.Press("Clam");
  t.Wait(1);
}

void GiftWon(Tour& t) {
  JoinTheGift(t, 50, "gift");
  t.Stop("gift-button", "leavetime");
  t.Return(kDay);
  t.Stop("gift-return", "MDGSecondView", 1.8);
  t.Press("Clam");
  t.Stop("gift-tasks", "MDGMainTaskView", 1.2);
  t.Return(2 * kDay);
  t.Wait(2);
  t.Stop("gift-wheel", "MDGPrizeWheelView");
  t.Press("SpinBtn");
  t.Stop("gift-won", "CoreUser");
  t.Press("AbandonBtn");
  t.Stop("gift-abandon", "AbandonView");
}

void GiftMissed(Tour& t) {
  JoinTheGift(t, 5, {});
  t.Return(3 * kDay);
  t.Wait(2);
  t.Press("SpinBtn");
  t.Stop("gift-missed", "DefultCoreUser");
  t.Press("DefultCoreUser/Claim");
  Settle(t);
}

/// Signs in and joins the gift, then leaves the app in the background for two hours and then for the night.
void DaysAway(Tour& t) {
  JoinTheGift(t, 50, {});
  t.Press("m_7Days");
  t.Press("btnGet");
  Settle(t);
  t.Press("btnClose");
  t.Background(2 * 3600);
  t.Stop("gift-two-hours-away", "leavetime", 1.2);
  t.Press("m_ThreeDayGift/open_btn");
  t.Stop("gift-tasks-two-hours-away", "MDGMainTaskView", 1.2);
  t.Press("MDGMainTaskView/close");
  // Until eight in the morning after.
  const double sinceMidnight = std::fmod(static_cast<double>(Clock::Inst().LocalNowMs()) / 1000, kDay);
  t.Background(kDay - sinceMidnight + 8 * 3600);
  t.Stop("sign-in-dot-after-a-night", "m_7Days/m_RedDot", 1.2);
  t.Press("m_7Days");
  t.Stop("sign-in-after-a-night", "btnGet");
}

void Demo(Tour& t) {
  t.Start({}, kWealthy, /*demo=*/true);
  t.Stop("demo", "DemoPanel", 1.5);
}

// A trip can be found by callers only through its row here, and the rows give the order in which
// Trips() hands them out. The helpers that take further arguments don't fit the table.
constexpr Trip kTrips[] = {
    {"FirstRun", FirstRun},
    {"Screens", Screens},
    {"Losing", Losing},
    {"Winning", Winning},
    {"Boxes", Boxes},
    {"Floating", Floating},
    {"Offers", Offers},
    {"Spins", Spins},
    {"Scratching", Scratching},
    {"Pieces", Pieces},
    {"Raffle", Raffle},
    {"Milestone", Milestone},
    {"Friends", Friends},
    {"Partners", Partners},
    {"CashOut", CashOut},
    {"Welcome", Welcome},
    {"WelcomeAmounts", WelcomeAmounts},
    {"GiftWon", GiftWon},
    {"GiftMissed", GiftMissed},
    {"DaysAway", DaysAway},
    {"Demo", Demo},
};

/// Gives each list the length, from copies of its first entry, and so the lists within texts of JSON too. The lists
/// within the copies stay as they were, or the reply would grow past any bound.
void Swell(nlohmann::ordered_json& value, std::size_t entries) {
  if (value.is_string()) {
    // Parsing without exceptions gives a discarded value for plain text, which is not structured.
    // Such strings stay untouched, as do those that hold a bare number like "12".
    auto inner = nlohmann::ordered_json::parse(value.get_ref<const std::string&>(), nullptr, false);
    if (!inner.is_structured()) return;
    Swell(inner, entries);
    // Written back as a string, so the field keeps its type: with three entries, the text "[7,8]"
    // becomes "[7,7,7]".
    value = inner.dump();
  } else if (value.is_object()) {
    for (auto& member : value) Swell(member, entries);
  } else if (value.is_array() && !value.empty()) {
    // The copies are built before the old list is replaced, so front() is still valid while it is
    // read. An empty list has no entry to copy and stays empty, a longer one is cut down, and zero
    // entries empties it.
    value = nlohmann::ordered_json(entries, value.front());
  }
}

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const Trip> Trips() { return kTrips; }

std::string Swollen(std::string_view reply, std::size_t entries) {
  auto json = nlohmann::ordered_json::parse(reply, nullptr, false);
  // A reply that isn't JSON, or is a bare value, comes back byte for byte. Others are written anew
  // without their spacing, but the ordered type keeps the keys in their first order.
  if (!json.is_structured()) return std::string(reply);
  Swell(json, entries);
  return json.dump();
}

}  // namespace tour
