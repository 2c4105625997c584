/*
 * Labels, measures and switches the stops of the score slider; the derived boxes name the two
 * nodes that serve as looks.
 */
#include "puzzle/ui/BoxTools.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "puzzle/ui/Amounts.h"

namespace HXGame {

using namespace engine;

void Milestone::SetTarget(float target) { targetText->SetText(PlainText(target)); }

float Milestone::Breadth() const {
  // A label shrinks to fit its node.
  const float label = std::min(targetText->PreferredSize().x, targetText->GetNode().Size().x);
  // With a picture 80 wide, a label node 90 wide and text that prefers 120, the result is 90.
  return std::max(GetNode().Size().x, label);
}

void Milestone::BindLooks(Fields& fields, std::string_view first, std::string_view second) {
  fields(first, m_FirstLook);
  fields(second, m_SecondLook);
  ENGINE_BIND(fields, targetText);
}

// Sets both nodes, so exactly one look is active afterwards.
void Milestone::ShowSecondLook(bool second) {
  m_FirstLook->SetActive(!second);
  m_SecondLook->SetActive(second);
}

}  // namespace HXGame
