#include "puzzle/ui/BoxTools.h"

#include "engine/ui/Text.h"
#include "puzzle/ui/Amounts.h"

namespace HXGame {

using namespace engine;

void Milestone::SetTarget(float target) { targetText->SetText(PlainText(target)); }

void Milestone::BindLooks(Fields& fields, std::string_view first, std::string_view second) {
  fields(first, m_FirstLook);
  fields(second, m_SecondLook);
  ENGINE_BIND(fields, targetText);
}

void Milestone::ShowSecondLook(bool second) {
  m_FirstLook->SetActive(!second);
  m_SecondLook->SetActive(second);
}

}  // namespace HXGame
