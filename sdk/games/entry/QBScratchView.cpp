#include "sdk/games/entry/QBScratchView.h"

#include "sdk/core/facade/QBSDK.h"

namespace Quobin::SDK {

using namespace engine;

QBScratchView::QBScratchView() : EntryIcon(&QBSDK::Scratch::Show) {}

void QBScratchView::Bind(Fields& fields) {
  EntryIcon::Bind(fields);
  ENGINE_BIND(fields, mFinger);
}

}  // namespace Quobin::SDK
