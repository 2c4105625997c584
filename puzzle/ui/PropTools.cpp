/*
 * Separates the wish for the hint hand from its display: `SetTipsActive` stores the wish, and
 * `Update` raises the hand once no dim is up.
 */
#include "puzzle/ui/PropTools.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace HXGame {

using namespace engine;

void PropTools::Bind(Fields& fields) { ENGINE_BIND(fields, m_Num, m_VideoIcon, HandObj); }

void PropTools::SetCount(int count) {
  m_Num->SetText(std::to_string(std::max(count, 0)));
  m_Num->GetNode().SetActive(count > 0);
  m_VideoIcon->SetActive(count <= 0);
}

void PropTools::SetTipsActive(bool active) {
  m_tipsWanted = active;
  if (!active) HandObj->SetActive(false);
  Update();
}

void PropTools::Update() {
  // This only raises the hand; a dim that appears later does not lower it, `SetTipsActive(false)`
  // does.
  if (m_tipsWanted && !HandObj->ActiveSelf() && !Renderer::UnderADim()) HandObj->SetActive(true);
}

void PropTools::HoldTips(bool held) { HandObj->Require<Animator>().SetEnabled(!held); }

}  // namespace HXGame
