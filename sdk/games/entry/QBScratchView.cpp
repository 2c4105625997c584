/*
 * Gives EntryIcon the scratch opener; Bind must call the base, which binds the button.
 */
#include "sdk/games/entry/QBScratchView.h"

namespace Quobin::SDK {

using namespace engine;

QBScratchView::QBScratchView() : EntryIcon(&EntranceHooks::scratch) {}

void QBScratchView::Bind(Fields& fields) {
  EntryIcon::Bind(fields);
  ENGINE_BIND(fields, mFinger);
}

}  // namespace Quobin::SDK
