/*
 * Draws the sign-in window from one CheckInfo and passes taps on. ShowBox and ShowClaimed replace
 * that record and then redraw everything from it, so no cell keeps a state of its own. A tap on
 * Get hands the record on screen to the controller's Claim, whose result comes back through
 * ShowClaimed.
 */
#include "sdk/activities/signin/GameSignInView.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/activities/signin/GameSignInController.h"
#include "sdk/framework/view/EnterMotions.h"
#include "sdk/games/shared/RewardDisplay.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kLightTurnSeconds = 3;

/// "1,234.5"
std::string FormatAward(double total) {
  // Rounded to one decimal, which leaves a fixed tail of five characters behind the last comma.
  // 1234.56 becomes 1234.6, six long, so the comma goes in at 1: 1,234.6. The sign is left out of
  // the grouping, so -123.4 gets no comma.
  std::string text = fmt::format("{:.1f}", std::round(total * 10) / 10);
  const int sign = text.starts_with('-') ? 1 : 0;
  for (auto at = std::ssize(text) - std::ssize(std::string_view("000.0")); at > sign; at -= 3) text.insert(at, ",");
  return text;
}

void ShowAtNativeSize(Image& image, SpritePtr sprite) {
  image.SetSprite(std::move(sprite));
  image.SetNativeSize();
}

}  // namespace

void GameSignInView::OnCreate() {
  Node& root = GetNode().At("Root");
  btnClose = root.At<Button>("btnClose");
  btnGet = root.At<Button>("btnGet");
  days = root.At("days");
  m_comeBack = root.At("comeBack");
  m_allDone = root.At("allDone");
  for (int day = 1; day <= kSignInDays; ++day) {
    weekends[day - 1] = Assets::Load<Sprite>(fmt::format("GameSignInView/Texture/number/weekend{}", day));
  }
  // The array has one place more than there are days: 0 to 6 hold the numbers, and the last holds
  // the claimed mark.
  weekends.back() = Assets::Load<Sprite>("GameSignInView/Texture/signed");
  signCompletteImg = Assets::Load<Sprite>("GameSignInView/Texture/qiandao");

  root.GetOrAdd<QBViewEnterScale>();
  btnGet->onClick.Add(WhileAlive(&GameSignInView::OnGetBtnClick));
  btnClose->onClick.Add(WhileAlive(&GameSignInView::OnCloseBtnClick));
}

void GameSignInView::ShowBox(DataSourcePtr source, const CheckInfo& checkInfo, ViewDelegarePtr viewImp) {
  dataSource = std::move(source);
  mViewImp = std::move(viewImp);
  m_shown = checkInfo;
  Draw();
}

void GameSignInView::ShowClaimed(const std::optional<CheckInfo>& checkInfo) {
  // Ticking off the day comes first as the fallback; a record from the server then replaces it
  // whole.
  m_shown.check = 1;
  if (checkInfo) m_shown = *checkInfo;
  Draw();
}

void GameSignInView::Draw() {
  QBDebug::LogFormat("GameSignInView->today:{} check:{}", ColorType::Sigin, m_shown.today, m_shown.Claimed());
  ResetUI();
  // The server may send fewer or more awards than seven. Cells without an award stay hidden from
  // ResetUI, and surplus awards are ignored.
  const auto cells = std::min<std::ptrdiff_t>(std::ssize(m_shown.awards), kSignInDays);
  for (int i = 0; i < cells; ++i) SetItemInfo(days->Child(i), m_shown.awards[i], i);

  if (m_shown.Claimed()) btnGet->GetNode().SetActive(false);
  if (m_shown.Finished()) ShowAtNativeSize(btnGet->GetNode().Require<Image>(), signCompletteImg);
  m_comeBack->SetActive(m_shown.Claimed() && !m_shown.Finished());
  m_allDone->SetActive(m_shown.Finished());
}

void GameSignInView::ResetUI() {
  for (Node* cell : days->Children()) ResetItem(*cell);
}

void GameSignInView::ResetItem(Node& cell) {
  cell.SetActive(false);
  cell.At("light").SetActive(false);
  // A redraw would otherwise leave the old spin running on a day that is no longer claimable.
  Tween::KillAll(cell.At("light"));
  cell.At<Text>("cash").SetText("+0");
}

void GameSignInView::SetItemInfo(Node& cell, const Balances& award, int index) {
  // The index counts from 0 and today from 1. With today at 3 and unclaimed, cells 0 and 1 are
  // claimed, cell 2 is gold and spins, and the rest are plain; once claimed, cell 2 turns green as
  // well.
  const bool isToday = index + 1 == m_shown.today;
  const bool claimed = index + 1 < m_shown.today || (isToday && m_shown.Claimed());
  const bool claimable = isToday && !claimed;

  cell.SetActive(true);
  cell.Require<Image>().SetSprite(Assets::Load<Sprite>(claimed     ? "Kit/CardGreen"
                                                       : claimable ? "Kit/CardGold"
                                                                   : "Kit/Card"));
  cell.At<Text>("cash").SetText(FormatAward(award.Amount()));
  RewardDisplay::SetIcon(cell.At<QBCurrencyIconConfig>("icon"), award, dataSource->GetGameCode());
  ShowAtNativeSize(cell.At<Image>("lutip"), claimed ? weekends.back() : weekends[index]);
  if (!claimable) return;
  cell.At("light").SetActive(true);
  Spin(cell.At("light"), kLightTurnSeconds);
}

void GameSignInView::OnGetBtnClick() {
  // Until ShowBox has run there is no data source, and a tap does nothing.
  if (dataSource) Global::GetController<GameSignInController>()->Claim(dataSource, m_shown, mViewImp);
}

void GameSignInView::OnCloseBtnClick() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
  Close();
  mViewImp->OnDestroy(DismissReason::UserClose);
}

}  // namespace Quobin::SDK
