#include "puzzle/ui/Toast.h"

namespace HXGame {

using namespace engine;

namespace {

constexpr double kStaySeconds = 3;

}  // namespace

void Toast::Show() {
  // In a closed view no routine would run to hide it again.
  if (!GetNode().Parent()->IsActive()) return;
  GetNode().SetActive(true);
  After(Seconds(kStaySeconds), [this] { GetNode().SetActive(false); });
}

}  // namespace HXGame
