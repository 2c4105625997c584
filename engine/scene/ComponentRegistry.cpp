/*
 * Maps the names that templates use to functions that attach the matching component to a node.
 * Registration goes through Add, which guards against two classes sharing a name, and Find hands
 * the function back.
 */
#include "engine/scene/ComponentRegistry.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Singles.h"
#include "engine/input/BoxArea.h"
#include "engine/input/PointerListener.h"
#include "engine/input/TapGuard.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"
#include "engine/time/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Inst() { return Single<ComponentRegistry>(); }

void ComponentRegistry::Add(std::string_view name, Factory factory) {
  // An existing entry is left as it is, and emplace returns it. Registering the same class twice
  // therefore compares equal and passes, while another class brings a different Make function and
  // throws.
  if (m_factories.emplace(name, factory).first->second != factory) {
    throw std::logic_error(fmt::format("Two component classes are registered as {}", name));
  }
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) const {
  const auto found = m_factories.find(name);
  // Null means that no class has this name, so callers must check before calling.
  return found == m_factories.end() ? nullptr : found->second;
}

void RegisterEngineComponents() {
  ComponentRegistry::Register<Animator, AudioSource, BoxArea, Button, Camera, Canvas, CanvasGroup, ClickListener,
                              Column, Grid, Image, InputField, LineRenderer, Particles, PointerListener, PressScale,
                              Row, SceneText, ScrollView, Slider, SpriteRenderer, TapGuard, Text, Toggle>();
}

}  // namespace engine
