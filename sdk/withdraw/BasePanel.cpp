/*
 * Gives the withdraw pages their common way in and out, and tells the delegate, if there is one,
 * of both.
 */
#include "sdk/withdraw/BasePanel.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr Vec2 kSlideFrom{0, -100};
constexpr float kSlideSeconds = .3f;

}  // namespace

void BasePanel::Bind(Fields& fields) { ENGINE_BIND(fields, backObj); }

void BasePanel::OnCreate() { backObj->onClick.Add(WhileAlive(&BasePanel::OnBackClick)); }

void BasePanel::Show() {
  Node& node = GetNode();
  node.SetActive(true);
  // A slide still running from an earlier Show would otherwise go on moving the node against the
  // new one.
  Tween::KillAll(node);
  node.SetAnchoredPosition(kSlideFrom);
  Tween::AnchoredMove(node, Vec2(0), kSlideSeconds);
  if (pannelDelgate) pannelDelgate->DidShow();
}

void BasePanel::Hide() {
  GetNode().SetActive(false);
  if (pannelDelgate) pannelDelgate->DidHide();
}

}  // namespace Quobin::SDK
