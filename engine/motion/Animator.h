#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Ease.h"

namespace engine {

ENGINE_ENUM(AnimatedProperty, x, y, scale, scaleX, scaleY, rotation, alpha, fill)

/// Named key-frame animations, written in the template. The state named by `autoplay` starts each time it is enabled.
class Animator : public Component {
 public:
  /// Plays a state from its start; an unknown name is logged.
  void Play(std::string_view state);
  void Stop() { m_current = nullptr; }
  /// How much of the current state has played; it passes 1 at the state's end and goes on growing.
  [[nodiscard]] float NormalizedTime() const;

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void Update() override;

 private:
  struct Track {
    Ref<Node> node;
    AnimatedProperty property = AnimatedProperty::scale;
    /// Pairs of seconds and value.
    std::vector<Vec2> keys;
    Ease ease = Ease::InOutSine;
  };
  struct State {
    std::string id;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
  };

  void Pose() const;

  std::vector<State> m_states;
  std::string m_autoplay;
  const State* m_current = nullptr;
  double m_time = 0;
};

}  // namespace engine
