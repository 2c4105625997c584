#include "puzzle/ui/Toast.h"

namespace HXGame {
namespace {

constexpr double kStaySeconds = 3;

}  // namespace

void Toast::Show() {
  GetNode().SetActive(true);
  After(Seconds(kStaySeconds), [this] { GetNode().SetActive(false); });
  if (!GetNode().IsActive()) GetNode().SetActive(false);
}

}  // namespace HXGame
