/*
 * Turns the server's activity record into the records that the views draw. GetWinBigPrizesData
 * builds the whole page from qBFragmentActiveModel, and the section getters then point into that
 * page, so they give null until it has been built. The two limit getters read the latest model
 * again and patch the page, which saves a rebuild after a play. The floating bubble's times come
 * separately, from the JSON in bubbleShowLimit.
 */
#include "sdk/activities/fragment/DebrisDataManager.h"

#include "engine/core/Application.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// Optional fields keep a countdown of 0 apart from one that was not sent.
struct BubbleTiming {
  std::optional<int> begin_countdown, play_countdown;
  ENGINE_RECORD(begin_countdown, play_countdown)
};

BubbleTiming ReadTiming(std::string_view text) {
  return SDKMiniJson::Deserialize<BubbleTiming>(text).value_or(BubbleTiming());
}

// The module's level becomes the plays used and levels the most allowed: level 3 of levels 10
// gives adCurrent 3 and adLimit 10.
AdInfoData LimitsOf(const std::optional<QBFragmentModuleModel>& module) {
  AdInfoData limits;
  if (!module) return limits;
  limits.adInterval = module->interval;
  limits.adCurrent = module->level;
  limits.adLimit = module->levels;
  return limits;
}

// The cells keep the order of the module's pieces; SearchWinID relies on that when it returns a
// position as the winning cell.
std::vector<RewardItemData> CellsOf(const QBFragmentModuleModel& module) {
  std::vector<RewardItemData> cells;
  for (const QBFragmentRewardModel& reward : module.pieces) {
    RewardItemData& cell = cells.emplace_back();
    cell.img_drs = reward.icon;
    cell.name = reward.title;
    cell.type = reward.type;
    cell.id = reward.id;
  }
  return cells;
}

MyPrizeData RowsOf(const std::vector<QBFragmentModel>& prizes) {
  MyPrizeData list;
  for (const QBFragmentModel& prize : prizes) {
    MyPrizeItemData& row = list.myPrizeItemDatas.emplace_back();
    row.img_drs = prize.icon;
    row.name = prize.title;
    row.maxcount = prize.target;
    row.currentcount = prize.taked;
  }
  return list;
}

DetailData RulesOf(const QBFragmentActiveModel& record) {
  DetailData rules;
  rules.startDate = record.begin;
  rules.endDate = record.finish;
  rules.email = SDKConfigSetting::Instance().customerMail;
  rules.name = Application::Inst().productName;
  // Without prizes the rules still carry the dates, the product's name and the mail address.
  if (!record.pieces) return rules;
  for (const QBFragmentModel& prize : *record.pieces) {
    DetailItemData& item = rules.detailItemDatas.emplace_back();
    item.title = prize.title;
    item.icon = prize.icon;
    item.target = prize.target;
    item.taked = prize.taked;
  }
  return rules;
}

// The member pointer chooses the section, so one function serves all three optional ones. The
// result points into the page and must not be kept across a rebuild.
template <class T>
const T* SectionOf(const std::optional<WinBigPrizesData>& page, std::optional<T> WinBigPrizesData::*section) {
  // The dereference of page binds before .*, so this reads (*page).*section. Both the page and the
  // section must hold a value before the address is taken.
  return page && *page.*section ? &*(*page.*section) : nullptr;
}

}  // namespace

// Without a model the old page is left as it is, and only null is returned.
const WinBigPrizesData* DebrisDataManager::GetWinBigPrizesData(bool showToast) {
  if (!qBFragmentActiveModel) {
    if (showToast) GameToastView::Show("Network error");
    return nullptr;
  }
  const QBFragmentActiveModel& record = *qBFragmentActiveModel;
  // emplace destroys the previous page first, so pointers handed out earlier, by this method or
  // the section getters, are invalid from here on.
  WinBigPrizesData& page = winBigPrizesData.emplace();
  page.status = record.status;
  page.adInfoSpinData = LimitsOf(record.spins);
  page.adInfoBubbleData = LimitsOf(record.daverevis);
  page.detailData = RulesOf(record);
  // A module that was not sent leaves its section empty, which the getter reports as null; one
  // without pieces gives a section with no cells.
  if (record.daverevis) page.bubbleData.emplace().bubbleItemDatas = CellsOf(*record.daverevis);
  if (record.pieces) page.myPrizeData = RowsOf(*record.pieces);
  if (record.spins) page.luckySpinData.emplace().luckySpinItemDatas = CellsOf(*record.spins);
  return &page;
}

WinData DebrisDataManager::SearchWinID(const QBFragmentActiveModel& record) {
  WinData won;
  won.award = record.awardAmount;
  for (std::size_t i = 0; record.spins && i < record.spins->pieces.size(); ++i) {
    // The search runs on after a match, so with the ids 5, 7, 5 a reward of 5 gives cell 2.
    if (record.spins->pieces[i].id == record.reward.id) won.id = static_cast<int>(i);
  }
  return won;
}

// Before the first record this returns an empty award. Only img_drs is set; img is not filled
// here.
AccountData DebrisDataManager::GetAccountData() const {
  AccountData won;
  if (!qBFragmentActiveModel) return won;
  won.id = qBFragmentActiveModel->reward.id;
  won.type = qBFragmentActiveModel->reward.type;
  won.img_drs = qBFragmentActiveModel->reward.icon;
  won.count = qBFragmentActiveModel->awardAmount;
  return won;
}

AdInfoData DebrisDataManager::GetBubbleAdInfoData() {
  const AdInfoData limits = qBFragmentActiveModel ? LimitsOf(qBFragmentActiveModel->daverevis) : AdInfoData();
  // Patches a page that exists, but never creates one, as it would lack its other sections.
  if (winBigPrizesData) winBigPrizesData->adInfoBubbleData = limits;
  return limits;
}

AdInfoData DebrisDataManager::GetSpinAdInfoData() {
  const AdInfoData limits = qBFragmentActiveModel ? LimitsOf(qBFragmentActiveModel->spins) : AdInfoData();
  if (winBigPrizesData) winBigPrizesData->adInfoSpinData = limits;
  return limits;
}

// The JSON is parsed on each call, so a new text counts at once. With only a begin_countdown of 5,
// this gives 5 and the interval gives -1. Text that cannot be read gives -1 for both.
int DebrisDataManager::GetBubbleStartTime() const { return ReadTiming(bubbleShowLimit).begin_countdown.value_or(-1); }

int DebrisDataManager::GetBubbleIntervalTime() const { return ReadTiming(bubbleShowLimit).play_countdown.value_or(-1); }

const MyPrizeData* DebrisDataManager::GetMyPrizeData() const {
  return SectionOf(winBigPrizesData, &WinBigPrizesData::myPrizeData);
}

const BubbleData* DebrisDataManager::GetBubbleData() const {
  return SectionOf(winBigPrizesData, &WinBigPrizesData::bubbleData);
}

const LuckySpinData* DebrisDataManager::GetLuckySpinData() const {
  return SectionOf(winBigPrizesData, &WinBigPrizesData::luckySpinData);
}

// The rules are not optional within the page, so they are there whenever the page is.
const DetailData* DebrisDataManager::GetDetailData() const {
  return winBigPrizesData ? &winBigPrizesData->detailData : nullptr;
}

}  // namespace Quobin::SDK
