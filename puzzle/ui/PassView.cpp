/*
 * Shows an award and can raise it once for a rewarded video. `Show` blanks the award, so `SetData`
 * has to come after it to fill the amounts, store the action for `Close` and start the delay of
 * the close button. A doubling runs from `Double` through `OnVideo` to `OnDoubled`, with
 * `m_Doubling` blocking a second start until one of them, or the video's other callback, clears
 * it.
 */
#include "puzzle/ui/PassView.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/Amounts.h"
#include "puzzle/ui/Props.h"
#include "puzzle/ui/Toast.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

constexpr double kCloseDelaySeconds = 3;
constexpr auto kVideoPlacement = "pass_level_double";

}  // namespace

void PassView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_Coin, m_Cash, m_Double, m_Claim, m_Close, m_Num, m_DoubleText, m_Toast);
  // Ids start at 1 and the array at 0, so `m_Prop1` goes to slot 0 and `m_Prop4` to slot 3.
  for (const Prop& prop : kProps) fields(fmt::format("m_Prop{}", prop.id), m_Props[prop.id - 1]);
}

void PassView::Init() {
  HideAward();
  m_Double->onClick.Add(WhileAlive(&PassView::Double));
  m_Claim->onClick.Add(WhileAlive(&PassView::Close));
  m_Close->onClick.Add(WhileAlive(&PassView::Close));
}

void PassView::Show() {
  IView::Show();
  m_Doubling = false;
  m_Double->GetNode().SetActive(true);
  HideAward();
}

void PassView::Close() {
  IView::Close();
  m_Callback();
}

void PassView::SetData(float rewardTimes, const QBGameAward& gameAward, Action cb) {
  HideAward();
  m_RewardTimes = rewardTimes;
  m_GameAward = gameAward;
  m_Callback = std::move(cb);
  ShowAward();
  After(Seconds(kCloseDelaySeconds), [this] { m_Close->GetNode().SetActive(true); });
}

void PassView::HideAward() {
  for (Node* node : {m_Coin.Get(), m_Cash.Get(), &m_Claim->GetNode(), &m_Close->GetNode()}) node->SetActive(false);
  for (const auto& icon : m_Props) icon->SetActive(false);
  m_DoubleText->SetText({});
  m_Num->SetText({});
}

void PassView::ShowAward() {
  const int type = m_GameAward.zichanleixing;
  // An award of another type stays blank, as `SetData` has just hidden everything.
  if (type != kCoinAward && type != kCashAward && type != kPropAward) return;
  const bool isProp = type == kPropAward;
  m_Coin->SetActive(type == kCoinAward);
  m_Cash->SetActive(type == kCashAward);
  for (const Prop& prop : kProps) m_Props[prop.id - 1]->SetActive(isProp && m_GameAward.id == std::to_string(prop.id));
  // The doubling comes on top of the award, hence the 1: with 1.5, coins or cash give 2.5, but a
  // prop gives 2, since props come whole.
  m_DoubleText->SetText("x" + PlainText((isProp ? std::trunc(m_RewardTimes) : m_RewardTimes) + 1));
  m_Num->SetText("+" + PlainText(isProp ? std::trunc(m_GameAward.total) : m_GameAward.total));
}

void PassView::Double() {
  if (std::exchange(m_Doubling, true)) return;
  SDKMgr::RewardVideo(kVideoPlacement, WhileAlive(&PassView::OnVideo), WhileAlive([this] { m_Doubling = false; }));
}

void PassView::OnVideo(eSDKRewardVideoResult result) {
  if (result == eSDKRewardVideoResult::Fail) m_Doubling = false;
  // A result that is neither a failure nor a reward leaves `m_Doubling` as it is.
  if (result != eSDKRewardVideoResult::Reward) return;
  // A late reward comes after the button was released.
  m_Doubling = true;
  SDKMgr::DoublePassBox(WhileAlive(&PassView::OnDoubled));
}

void PassView::OnDoubled(bool success, const QBGameAward* extra) {
  m_Doubling = false;
  // `extra` is read only after success is known. A failure keeps the button, and the flag is
  // already clear for another try.
  if (!success) return m_Toast->Show();
  // `extra` holds just the added part: an award of 10 with 15 extra shows 25.
  const double total = m_GameAward.total + extra->total;
  m_Num->SetText("+" + (extra->zichanleixing == kCashAward ? CashText(total) : PlainText(total)));
  m_Double->GetNode().SetActive(false);
  m_Claim->GetNode().SetActive(true);
  m_Close->GetNode().SetActive(false);
}

}  // namespace HXGame
