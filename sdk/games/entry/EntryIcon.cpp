#include "sdk/games/entry/EntryIcon.h"

#include "engine/ui/Button.h"

namespace Quobin::SDK {

using namespace engine;

void EntryIcon::Bind(Fields& fields) { ENGINE_BIND(fields, mOpenBtn); }

void EntryIcon::OnCreate() {
  mOpenBtn->onClick.Add(WhileAlive(&EntryIcon::OnOpenBtnClick));
  Animate();
}

// The delegate only logs: the icon has no host to tell.
void EntryIcon::OnOpenBtnClick() { (EntranceHooks::Inst().*m_open)(std::make_shared<ViewImp>()); }

}  // namespace Quobin::SDK
