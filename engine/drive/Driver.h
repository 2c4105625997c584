#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

class Node;

/// A command that could not be carried out.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the current `Runtime` as a person would, on a clock that moves only when told.
/// A target is node names joined by "/", each somewhere below the one before; the first active match counts, and
/// "name[2]" is the third. Pixels count from the top left corner.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1. / 60;

  struct NodeInfo {
    std::string path;
    /// x, y, width and height in pixels.
    Vec4 rect;
    bool tappable;
    std::optional<std::string> text;
  };
  struct FrameCost {
    double updateMs, frameMs;
    int drawCalls, nodes;
  };

  /// Runs frames without drawing them. Transfers under way finish before the next frame.
  void Wait(double seconds);
  /// Runs frames until `done`; false when that has not happened after `seconds`.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds = 15);
  /// Pauses the app, moves the real and the wall clock, and resumes it.
  void Background(double seconds);

  /// A real touch on the target's centre, in two frames. Throws when it is absent, off screen or covered.
  void Tap(std::string_view target);
  void Touch(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, double seconds);
  /// Throws when no input has the focus.
  void Type(const std::string& text);

  /// Null when no active node matches.
  [[nodiscard]] Node* Find(std::string_view target) const;
  /// Throws when no active node matches.
  [[nodiscard]] Node& Get(std::string_view target) const;
  [[nodiscard]] bool Sees(std::string_view target) const { return Find(target) != nullptr; }
  /// Whether `Tap` would reach something that takes it.
  [[nodiscard]] bool CanTap(std::string_view target) const;
  /// The first text shown on or below the target.
  [[nodiscard]] std::string TextOf(std::string_view target) const;
  /// Every active node from the target down, or in the whole scene.
  [[nodiscard]] std::vector<NodeInfo> Tree(std::string_view target = {}) const;
  [[nodiscard]] static Vec2 PixelOf(const Node& node);

  /// Draws the frame.
  Picture Capture();
  void Shot(const std::string& file);
  /// Runs, draws and finishes frames, and gives the medians.
  FrameCost Frames(int count);

 private:
  /// Waits for what the frames hand to other threads, so that a driven run is repeatable.
  static void Settle();
  void Step();
};

}  // namespace engine
