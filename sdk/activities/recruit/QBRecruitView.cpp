#include "sdk/activities/recruit/QBRecruitView.h"

#include <algorithm>

#include "engine/scene/Screen.h"

#include "sdk/activities/recruit/QBRecruitDetailController.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

/// More drifting icons than this would hide the game, and each costs its downloads; the rest of a longer list is not
/// shown.
constexpr std::size_t kMostGames = 12;

bool Misses(std::string_view requirement, double balance) {
  const double needed = GameUtils::ParseDouble(requirement).value_or(0);
  return needed > 0 && needed > balance;
}

/// The margins that leave this rectangle of the screen, in pixels.
Boundary MarginsAround(const Rect& area) {
  const Vec2 screen = Screen::Size();
  return {.left = area.min.x, .right = screen.x - area.max.x, .top = screen.y - area.max.y, .bottom = area.min.y};
}

bool Qualifies(const RecruitData& game) {
  return !Misses(game.condition.coin_balance, LoginUserInfo::Coins()) &&
         !Misses(game.condition.cash_balance, LoginUserInfo::Cash());
}

}  // namespace

void QBRecruitView::Bind(Fields& fields) {
  ENGINE_BIND(fields, mItem);
  fields.Each("left, right, top, bottom", mBound.left, mBound.right, mBound.top, mBound.bottom);
  fields.Optional("mLane", mLane);
}

void QBRecruitView::OnCreate() {
  SDKBus::Listen<SDKBus::AccountChange>(WhileAlive(&QBRecruitView::onListenAccountChange));
}

void QBRecruitView::SetData(const std::vector<RecruitData>& data) {
  mList.clear();
  for (const RecruitData& game : GameUtils::FirstShown(data, kMostGames, "partner games")) {
    Qualifies(game) ? ShowIcon(game) : mList.push_back(game);
  }
}

void QBRecruitView::onListenAccountChange() {
  for (auto i = std::ssize(mList) - 1; i >= 0; --i) {
    if (!Qualifies(mList[i])) continue;
    ShowIcon(mList[i]);
    mList.erase(mList.begin() + i);
  }
}

void QBRecruitView::ShowIcon(const RecruitData& game) {
  if (mLane) mBound = MarginsAround(mLane->ScreenRect());
  Ref<Node>(Resources::Instantiate(mItem, &GetNode()))->Require<QBRecruitItem>().SetData(game, mBound);
  mShowList.push_back(game);
}

void QBRecruitView::OnClickItem(const std::string& gameCode, const RecruitDetailData& data, Callback<int> act) {
  const auto detail = Global::GetController<QBRecruitDetailController>()->Open();
  if (!detail) return act(QBRecruitDetailView::kNotJoined);
  detail->OnClickItem(gameCode, data, WhileAlive([this, gameCode, act](int code) {
                        act(code);
                        if (code == QBRecruitDetailView::kJoined) OnJoined(gameCode);
                      }));
}

void QBRecruitView::OnJoined(const std::string& gameCode) {
  const auto joined = std::ranges::find(mShowList, gameCode, &RecruitData::game);
  if (joined != mShowList.end()) mShowList.erase(joined);
  if (mShowList.empty()) Close();
}

}  // namespace Quobin::SDK
