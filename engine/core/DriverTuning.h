#pragma once

#include <cstddef>

namespace engine {

/// How the engine spends memory and time against one GL driver. Every number here was measured on the software
/// driver that the desktop build runs on; docs/engine.md gives each measurement.
struct DriverTuning {
  /// Above this much, an atlas not drawn for `atlasMomentSeconds` goes before a new one arrives.
  std::size_t atlasBudgetBytes = std::size_t{14} << 20;
  /// An atlas not drawn this long goes, so that a long stay on one screen holds only what that screen shows.
  double atlasIdleSeconds = 20;
  /// Enough that nothing drawn on and off, such as a blinking part, is read again each time.
  double atlasMomentSeconds = 0.25;
  /// A material's program goes once it has not been drawn this long, unless the warm-up found linking slow.
  double programIdleSeconds = 5;
  /// The warm-up links a program again; slower than this, the driver has no cache of its own and all are kept.
  double quickLinkMs = 8;
  /// Pictures drawn without a tint use a program that does not multiply by it.
  bool untintedProgram = true;
  /// After atlases or programs go, the C library is asked to give freed pages back to the system.
  bool trimAfterEviction = true;
  /// Every thread allocates from the main thread's heap, so that what the worker frees serves the frame, and the
  /// worker's own heap does not stand beside it at its largest.
  bool oneHeap = true;
  /// A deleted texture is waited for, so that the driver lets go of its memory at once.
  bool finishAfterDelete = true;
  /// A frame that has spent this much of the main thread's time uploads no more new textures and is held
  /// (`Renderer::HoldFramesPast`); what is left of a frame after it is a millisecond or two.
  double uploadsWithinMs = 11;
  /// No atlas side is a power of two short of the largest.
  bool atlasSidesOffPowersOfTwo = true;
  /// A frame's backdrop, an opaque picture that hides the whole window, is handed to the driver before what lies over
  /// it is sent, so that a driver that draws on threads of its own draws it meanwhile. One that draws in tiles of its
  /// own would rather have the frame whole.
  bool flushAfterBackdrop = true;

  /// The desktop's software driver: what every program of this build runs on.
  [[nodiscard]] static constexpr DriverTuning SoftwareGl() { return {}; }
};

/// The driver this build is made for: the app runs with it (`Application::driver`) and the bake tool lays atlases out
/// for it. A phone build changes this one value.
inline constexpr DriverTuning kBuildDriver = DriverTuning::SoftwareGl();

}  // namespace engine
