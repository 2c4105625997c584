/*
 * Runs the guide as three pages of two taps each. ShowPage resets a page, the first tap sends the
 * hand to the second tile, and the second tap shows the link and starts a timer. The timer opens
 * the next page or, on the last one, reveals the button that ends the guide. The isBtnDown flags
 * keep the taps in order and drop repeats.
 */
#include "puzzle/ui/GuideView.h"

#include "engine/ui/Button.h"
#include "puzzle/flow/GameDataMgr.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

void GuideView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_GotIt, m_DoTime, m_NextViewTime);
  for (int number = 1; Page & page : m_Pages) {
    fields(fmt::format("m_Guide_{}", number), page.guide);
    fields(fmt::format("m_LineAndStar_{}", number), page.lineAndStar);
    fields(fmt::format("m_Hand_{}", number), page.hand);
    for (int place = 1; Tile * tile : {&page.first, &page.second}) {
      fields(fmt::format("m_Block_{}_{}", number, place), tile->block);
      // The place goes up only after both names are made, so the second tile of page 2 gets
      // m_Block_2_2 and m_Light_2_2.
      fields(fmt::format("m_Light_{}_{}", number, place++), tile->light);
    }
    ++number;
  }
}

void GuideView::Init() {
  const auto connect = [this](const Page& page, auto first, auto second) {
    page.first.block->onClick.Add(WhileAlive(first));
    page.second.block->onClick.Add(WhileAlive(second));
  };
  connect(m_Pages[0], &GuideView::Button_1_1, &GuideView::Button_1_2);
  connect(m_Pages[1], &GuideView::Button_2_1, &GuideView::Button_2_2);
  connect(m_Pages[2], &GuideView::Button_3_1, &GuideView::Button_3_2);
  m_GotIt->Require<Button>().onClick.Add(WhileAlive(&GuideView::BtnGotIt));
}

void GuideView::Show() {
  IView::Show();
  Show_1();
}

void GuideView::Close() {
  IView::Close();
  for (Page& page : m_Pages) {
    page.first.isBtnDown = page.second.isBtnDown = false;
    page.handMove.Kill();
    // A page change still waiting would otherwise show its page after the guide has closed.
    page.pageChange.Stop();
  }
}

void GuideView::ShowPage(std::size_t index) {
  Page& page = m_Pages[index];
  for (const Page& other : m_Pages) other.guide->SetActive(&other == &page);
  for (Tile* tile : {&page.first, &page.second}) {
    tile->light->SetActive(false);
    tile->isBtnDown = false;
  }
  page.lineAndStar->SetActive(false);
  page.hand->SetLocalPosition(page.first.block->GetNode().LocalPosition());
  m_GotIt->SetActive(false);
}

void GuideView::TapFirst(Page& page) const {
  // The exchange sets the flag and returns its old value, so only the first tap gets past.
  if (std::exchange(page.first.isBtnDown, true)) return;
  page.first.light->SetActive(true);
  page.handMove = Tween::LocalMove(*page.hand, page.second.block->GetNode().LocalPosition(), m_DoTime);
}

void GuideView::TapSecond(Page& page, Action next) {
  // The first tile is tested first, so a tap on the second that comes too early leaves its flag
  // clear and can be repeated.
  if (!page.first.isBtnDown || std::exchange(page.second.isBtnDown, true)) return;
  page.second.light->SetActive(true);
  page.lineAndStar->SetActive(true);
  page.pageChange = SetTimeOut(m_NextViewTime, std::move(next));
}

void GuideView::BtnGotIt() {
  Close();
  GameDataMgr::Ins().GuideEnd();
  // Runs last, when the view is closed and GuideEnd has been called.
  m_EndAction();
}

}  // namespace HXGame
