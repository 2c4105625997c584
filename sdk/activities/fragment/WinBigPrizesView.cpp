/*
 * Runs the activity's page: it fills the sections from one record, sizes the sheet around them,
 * opens and closes the pop-ups, and reports how long the page was shown. A refresh keeps its own
 * copy of the record, fills or hides the sections, and measures the sheet later, when the content
 * has its final height. The pop-ups reach the page through `ins()`, which `_Init` sets.
 */
#include "sdk/activities/fragment/WinBigPrizesView.h"

#include "sdk/activities/fragment/BubbleItemView.h"
#include "sdk/activities/fragment/DetailView.h"
#include "sdk/activities/fragment/LuckySpinItemView.h"
#include "sdk/activities/fragment/MyPrizeItemView.h"
#include "sdk/activities/fragment/QBFragmentView.h"
#include "sdk/framework/util/TimerTools.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr const char* kDwellCounter = "WinBig";
constexpr float kLayoutSeconds = .2f, kSheetMargin = 50;

void TrackDwell(int seconds) {
  QBFragmentWebRequestManager::Track(DebrisConfig::kPageTime, {{"time", std::to_string(seconds)}});
  WMDebug::LogFormat("{}: {} s", kDwellCounter, seconds);
}

/// A section with nothing in it is hidden.
template <class Data, class Item>
void FillSection(FragmentPanel& section, const std::optional<Data>& data, std::vector<Item> Data::*items) {
  data && !(*data.*items).empty() ? section.Present(*data) : section._Close();
}

}  // namespace

// The page is rebuilt only if the activity still exists when the award is taken.
void AccountItemView::OnTaken() {
  if (DBActivity::ins()) DBActivity::ins()->ShowPage();
}

void StayView::Bind(Fields& fields) { ENGINE_BIND(fields, m_Stay, m_Leave, m_Close); }

// Staying and closing do the same thing. The page is looked up at the click, not captured here.
void StayView::_Init() {
  for (const Ref<Node>& button : {m_Stay, m_Close}) BindButton(button, [] { WinBigPrizesView::ins()->HideStayView(); });
  BindButton(m_Leave, [] {
    WinBigPrizesView::ins()->HideStayView();
    DBActivity::ins()->CloseAllView();
  });
}

void WinBigPrizesView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_LuckySpinItemView, m_BubbleItemView, m_MyPrizeItemView);
  ENGINE_BIND(fields, m_AccountItemView, m_GetPrizeItemView, m_StayView, m_DetailView);
  ENGINE_BIND(fields, m_Back, m_Rules, m_Content, m_Bg);
}

void WinBigPrizesView::_Init() {
  ins() = this;
  BindButton(m_Back, WhileAlive(&WinBigPrizesView::BackHundler));
  BindButton(m_Rules, WhileAlive(&WinBigPrizesView::RulesHundler));
  Requests::Track(DebrisConfig::kPageShown);
}

void WinBigPrizesView::_RefreshData(const IData& data) {
  // Kept as a copy because the rules button shows `detailData` long after this call.
  m_WinBigPrizesData = dynamic_cast<const WinBigPrizesData&>(data);
  // Missing prizes become an empty record, so this section is refreshed with no rows where the
  // other two would be hidden.
  m_MyPrizeItemView->_RefreshData(m_WinBigPrizesData.myPrizeData.value_or(MyPrizeData()));
  FillSection(*m_BubbleItemView, m_WinBigPrizesData.bubbleData, &BubbleData::bubbleItemDatas);
  FillSection(*m_LuckySpinItemView, m_WinBigPrizesData.luckySpinData, &LuckySpinData::luckySpinItemDatas);
  // Measuring waits a moment so that sections just filled or hidden can be laid out first.
  After(RealSeconds(kLayoutSeconds), [this] { FitSheet(); });
}

void WinBigPrizesView::FitSheet() {
  // The prizes' rows are made over several frames, and a height taken midway would be too short.
  // So this tries again each frame until they are done; content 1200 high then gives a sheet of
  // 1250.
  if (m_MyPrizeItemView->IsMakingRows()) {
    After(NextFrame(), [this] { FitSheet(); });
    return;
  }
  m_Bg->SetHeight(m_Content->Size().y + kSheetMargin);
}

void WinBigPrizesView::_Show() {
  FragmentPanel::_Show();
  TimerTools::_ins().StartCountTime(kDwellCounter);
}

void WinBigPrizesView::_Close() {
  FragmentPanel::_Close();
  // Stopping the counter hands the seconds to `TrackDwell`; a `_Show` must have started it.
  TimerTools::_ins().StopCountTime(kDwellCounter, &TrackDwell);
}

void WinBigPrizesView::OnApplicationQuit() {
  // Reports a stay that the quit cuts off before `_Close` could. A count of zero sends nothing.
  if (const int seconds = TimerTools::_ins().GetCountTime(kDwellCounter); seconds != 0) TrackDwell(seconds);
}

bool WinBigPrizesView::IsSpinning() const { return m_LuckySpinItemView->m_IsOpen; }

void WinBigPrizesView::RulesHundler() {
  Requests::Track(DebrisConfig::kRulesTapped);
  ShowDetailView(m_WinBigPrizesData.detailData);
}

void WinBigPrizesView::ShowAccountView(const IData& data) { m_AccountItemView->Present(data); }

void WinBigPrizesView::HideAccountView() { m_AccountItemView->_Close(); }

void WinBigPrizesView::ShowGetPrizeItemView(const IData& data) { m_GetPrizeItemView->Present(data); }

void WinBigPrizesView::HideGetPrizeItemView() { m_GetPrizeItemView->_Close(); }

void WinBigPrizesView::ShowDetailView(const IData& data) { m_DetailView->Present(data); }

void WinBigPrizesView::HideDetailView() { m_DetailView->_Close(); }

void WinBigPrizesView::ShowStayView() { m_StayView->_Show(); }

void WinBigPrizesView::HideStayView() { m_StayView->_Close(); }

}  // namespace Quobin::SDK
