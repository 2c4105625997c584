#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Singles.h"

namespace engine {

class SingleStore;

/// One run of the app. It owns the scene, the clocks and every single; one exists at a time, on the main thread.
class Runtime {
 public:
  /// Throws `std::runtime_error`, naming the folder, when the data folder is unusable, held by another run, or the
  /// resources are missing. The folder is this run's alone until it is destroyed.
  explicit Runtime(Application application);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  /// Quits, if that has not happened yet, and destroys everything.
  ~Runtime();

  [[nodiscard]] static Runtime& Inst();
  [[nodiscard]] static bool Exists();

  /// Runs one frame without drawing it. The first one also tells the components that the app has resumed.
  void Step(double seconds);
  /// Draws the scene as it stands.
  void Draw();
  /// Plays in a window until it is closed or the process is asked to end.
  void Run();

  /// Sends the app to the background or brings it back. No frame runs while it is paused.
  void SetPaused(bool paused);
  [[nodiscard]] bool IsPaused() const { return m_paused; }

  /// Tells the components that the app is ending, saves the preferences and writes what waited for room. No frame runs
  /// afterwards.
  void Quit();
  [[nodiscard]] bool IsRunning() const { return m_running; }

 private:
  friend class SingleStore;
  void Shutdown();
  void TellOfTheFolderGone();

  std::unique_ptr<SingleStore> m_singles;
  bool m_running = true;
  bool m_paused = false;
  bool m_resumed = false;
  int m_folderHold = -1;
  double m_nextWaitingWrite = 0;
};

}  // namespace engine
