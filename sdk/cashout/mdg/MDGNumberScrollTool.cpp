/*
 * Rolls a number across seven digit drums, and formats dollar amounts as text. `SetNumber` hands
 * one digit to each drum, and `Scorll` moves the drum's material offset to it, skipping a drum
 * that already shows that digit. The text functions share no state with the counter.
 */
#include "sdk/cashout/mdg/MDGNumberScrollTool.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr std::array kPlaces{"units", "ten", "hundred", "thousand", "tenThousand", "hundredThousand", "million"};
constexpr auto kOffset = "_Number";
constexpr float kRollSeconds = .5f;

}  // namespace

void MDGNumberScrollTool::OnCreate() {
  for (std::size_t place = 0; place < m_drums.size(); ++place) {
    m_drums[place].material = Resources::LoadMaterial("GameMultiDayGiftView/Material/NumberScrollMaterial");
    // The name is used twice in the path, as in "unitsRoot/units".
    GetNode().At<Image>(fmt::format("{0}Root/{0}", kPlaces[place])).material = m_drums[place].material;
  }
}

void MDGNumberScrollTool::SetNumber(int num) {
  m_Number = num;
  for (Drum& drum : m_drums) {
    // For 1050 the drums get 0, 5, 0 and 1 from the units up, and the other three get 0.
    Scorll(drum, num % 10);
    num /= 10;
  }
}

void MDGNumberScrollTool::Scorll(Drum& drum, int digit) {
  if (std::exchange(drum.digit, digit) == digit || !drum.material) return;
  const auto show = [material = drum.material](float offset) { material->SetFloat(kOffset, offset); };
  // The strip repeats, and a roll that is cut short may have passed its end.
  const float from = std::fmod(drum.material->GetFloat(kOffset), 1.f);
  const float rest = static_cast<float>(digit) / 10;
  drum.roll.Kill();
  // From .8 to the digit 3 the roll ends at 1.3 rather than turning back to .3; on completion the
  // offset is set to .3, which looks the same.
  drum.roll = Tween::Value(*this, from, from > rest ? rest + 1 : rest, kRollSeconds, show);
  drum.roll.OnComplete([show, rest] { show(rest); });
}

std::string ContributionText(float dollars) { return "Your contribution:$" + GroupedAmount(dollars); }

std::string GroupedAmount(float amount) {
  std::string text = fmt::format("{:.2f}", std::abs(amount));
  // The first comma goes six characters from the end: "1234567.00" becomes "1234,567.00", then
  // "1,234,567.00". The minus sign is added last so that it is not counted as a digit.
  for (auto at = std::ssize(text) - std::ssize(std::string_view("000.00")); at > 0; at -= 3) text.insert(at, ",");
  return amount < 0 ? "-" + text : text;
}

}  // namespace Quobin::SDK
