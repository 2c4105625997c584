#include "sdk/games/entry/QBScratchView.h"

#include "engine/ui/Button.h"
#include "sdk/core/facade/QBSDK.h"

namespace Quobin::SDK {

using namespace engine;

void QBScratchView::Bind(Fields& fields) { ENGINE_BIND(fields, mOpenBtn, mFinger); }

void QBScratchView::OnCreate() { mOpenBtn->onClick.Add(WhileAlive(&QBScratchView::OnOpenBtnClick)); }

void QBScratchView::OnOpenBtnClick() { QBSDK::Scratch::Show(std::make_shared<ViewImp>()); }

}  // namespace Quobin::SDK
