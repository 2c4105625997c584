/*
 * Switches the activity's window between the page and the icon that it folds into. Opening the
 * window and tapping the icon both end in `DBActivity::ShowPage`.
 */
#include "sdk/activities/fragment/QBFragmentView.h"

#include "sdk/activities/fragment/QBFragmentController.h"
#include "sdk/activities/fragment/WinBigPrizesView.h"

namespace Quobin::SDK {

using namespace engine;

void IconView::Bind(Fields& fields) { ENGINE_BIND(fields, m_Icon); }

void IconView::_Init() {
  BindButton(m_Icon, [] { DBActivity::ins()->ShowPage(); });
}

void DBActivity::Bind(Fields& fields) { ENGINE_BIND(fields, m_IconView, m_WinBigPrizesView); }

void DBActivity::ShowView(ViewType viewType, const IData* data) {
  switch (viewType) {
    case ViewType::IconView:
      m_IconView->_Show();
      m_WinBigPrizesView->_Close();
      break;
    case ViewType::WinBigPrizesView:
      m_IconView->_Close();
      m_WinBigPrizesView->_Show();
      if (data) m_WinBigPrizesView->_RefreshData(*data);
      break;
  }
}

void DBActivity::ShowPage() {
  ShowView(ViewType::WinBigPrizesView, DebrisDataManager::ins().GetWinBigPrizesData(true));
}

void DBActivity::CloseAllView() {
  m_IconView->_Close();
  m_WinBigPrizesView->_Close();
  // Closed through the controller, so that the host gets its `OnDestroy` and the floating bubble
  // is scheduled anew.
  Global::GetController<QBFragmentController>()->Close();
}

void QBFragmentView::Show() {
  BaseView::Show();
  DBActivity::ins()->ShowPage();
}

}  // namespace Quobin::SDK
