/*
 * Shows the activity's rules with the dates, prizes and contact address put into a fixed text. The
 * page view opens and closes this panel, and _RefreshData does the filling: it copies the data,
 * tracks the showing, formats the text and later fits the scroll content to it.
 */
#include "sdk/activities/fragment/DetailView.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "sdk/activities/fragment/WinBigPrizesView.h"
#include "sdk/framework/util/TimeUtlis.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

/// {0} and {1} are the dates, {2} the product, {3} the prizes and {4} the address of the customer service.
constexpr std::string_view detail =
    "\r\n"
    "1  .This activity is valid from {0} to {1}. You have to use {2} App Client (\"App\") to join in this activity.\r\n"
    "2  .During the activity, you may get different kinds of Puzzles and redeem them for the following rewards:\r\n"
    "{3}\r\n"
    "3   .During the activity, you may get the Puzzles in the following ways:\r\n"
    "(1)  Bubble for Puzzles. Six bubbles are shown at a time, each with the kind of Puzzle it gives. Watch a video to "
    "the end to get a random number of them. If you close the App or the screen early, you get nothing.\r\n"
    "(2)  Luck Spin. A spin of the Lucky Spin gives random Puzzles. Each chance takes a video watched to the end.\r\n"
    "4  .The ways to get Puzzles, their amounts and the rewards may change while the activity runs.\r\n"
    "5  .For a reward other than Coins we need accurate shipping information. We confirm it within 7 working days.\r\n"
    "6  .Puzzles that are not redeemed when the activity ends are cleared, without compensation.\r\n"
    "7  .Rewards come without after-sales service.\r\n"
    "8  .If events beyond our control, such as a natural disaster or a network failure, get in the way, we may pause "
    "or end the activity.\r\n"
    "9  .Anyone who cheats is barred from the activity, and loses their Puzzles and rewards.\r\n"
    "10   .We may adjust these rules, and will tell you before we do.\r\n"
    "11   .As far as the law allows, the interpretation of these rules rests with the App's publisher.\r\n"
    "12   .The App's licence agreement and privacy policy also apply to this activity.\r\n"
    "13   .If you have any questions, please contact us by emailing at {4}.\r\n"
    "14   .The operator of the app store does not sponsor this activity, and is in no way involved in it.\r\n";

// Numbers the prizes from 1, one line each, for {3} of the text. A first prize "Phone" with target
// 50 gives "(1)  Redeem  50  Phone  Puzzles for a  Phone; ". No prizes give an empty string, and
// the heading above them stays.
std::string RedeemLines(const std::vector<DetailItemData>& prizes) {
  std::string lines;
  int number = 0;
  for (const DetailItemData& prize : prizes) {
    lines += fmt::format("({0})  Redeem  {1}  {2}  Puzzles for a  {2}; \n", ++number, prize.target, prize.title);
  }
  return lines;
}

}  // namespace

void DetailView::Bind(Fields& fields) { ENGINE_BIND(fields, m_Texts, m_Email, m_content, m_Enter, m_Close); }

void DetailView::_Init() {
  // The page view is looked up at the tap, and hides this panel itself.
  BindButton(m_Close, [] { WinBigPrizesView::ins()->HideDetailView(); });
  BindButton(m_Enter, [] { Requests::ContactService("", ""); });
}

void DetailView::_RefreshData(const IData& data) {
  // The cast throws if the panel is given another kind of data.
  m_DetailData = dynamic_cast<const DetailData&>(data);
  Requests::Track(DebrisConfig::kRulesShown);
  // The arguments go by position, so their order must follow the numbers in the text: the name is
  // {2}, the prize lines {3} and the address {4}. A literal brace in the text would have to be
  // doubled.
  m_Texts->SetText(fmt::format(detail, m_DetailData.startDate, m_DetailData.endDate, m_DetailData.name,
                               RedeemLines(m_DetailData.detailItemDatas), m_DetailData.email));
  // The height is read after a delay, to give the layout time to follow the new text; read at
  // once, it could still be that of the old one. Without this step the content would not grow with
  // a longer list of prizes.
  StartRoutine(TimeUtlis::Delay([this] { m_content->SetHeight(m_Texts->GetNode().Size().y); }));
  m_Email->SetText(m_DetailData.email);
}

}  // namespace Quobin::SDK
