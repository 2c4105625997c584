#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SingleStore.h"
#include "engine/core/Worker.h"
#include "engine/input/BoxArea.h"
#include "engine/input/Input.h"
#include "engine/input/PointerListener.h"
#include "engine/input/TapGuard.h"
#include "engine/motion/Animator.h"
#include "engine/motion/PressScale.h"
#include "engine/motion/Tween.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/runtime/ResourceCache.h"
#include "engine/runtime/WindowEvents.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// With the single store's pointer to it, the one mutable global of the program.
Runtime* g_runtime = nullptr;

/// How often what waits for room on the disk is tried again, in real seconds.
constexpr double kWaitingRetrySeconds = 1;

/// Holds the data folder for this run alone, until the descriptor is closed: two runs on one folder would each write
/// over what the other saved. The kernel lets go of it when the process ends, however it ends.
int HoldFolder(const std::string& folder) {
  const int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened cannot be written to either, and so can lose nothing.
  if (held < 0) return -1;
  if (flock(held, LOCK_EX | LOCK_NB) == 0) return held;
  const int reason = errno;
  close(held);
  if (reason != EWOULDBLOCK) return -1;
  throw std::runtime_error(
      fmt::format("The data folder '{}' is in use by another run of the app: close that one first", folder));
}

void PrepareFolders(Application& application) {
  std::error_code error;
  fs::create_directories(application.dataFolder, error);
  // A path through a file, say, is a mistake in the options, where a folder that the disk refuses is none.
  if (error && error != std::errc::permission_denied && error != std::errc::read_only_file_system) {
    throw std::runtime_error(
        fmt::format("The data folder '{}' cannot be made: {}", application.dataFolder, error.message()));
  }
  // As the process may, which root need not: access() would answer for the real user.
  if (error || faccessat(AT_FDCWD, application.dataFolder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    // A player may still play; only what they reach is lost with the run.
    application.keepsNothing = true;
  }
  if (auto found = fs::canonical(application.dataFolder, error); !error) application.dataFolder = std::move(found);
  if (application.resourceFolder.empty()) {
    application.resourceFolder = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
  }
}

/// The engine's own components, by the names that templates use.
void RegisterEngineComponents() {
  ComponentRegistry::Register<Animator, AudioSource, BoxArea, Button, Camera, Canvas, CanvasGroup, ClickListener,
                              Column, Grid, Image, InputField, LineRenderer, Particles, PointerListener, PressScale,
                              Row, SceneText, ScrollView, Slider, SpriteRenderer, TapGuard, Text, Toggle>();
}

}  // namespace

Runtime::Runtime(Application application) : m_singles(std::make_unique<SingleStore>()) {
  if (g_runtime) throw std::logic_error("Only one Runtime can exist at a time");
  // Before any thread of the run has made a heap of its own.
  if (application.driver.oneHeap) mallopt(M_ARENA_MAX, 1);
  // A write past the size limit then fails as on a full disk, where the signal would end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  PrepareFolders(application);
  m_folderHold = HoldFolder(application.dataFolder);
  g_runtime = this;
  SingleStore::s_current = m_singles.get();
  try {
    // Made in this order so that they end in the reverse one, after everything that the game adds.
    const Application& facts = SetSingle(std::make_shared<Application>(std::move(application)));
    if (facts.keepsNothing) {
      Log::Warning("The data folder {} cannot be written to: nothing will be kept after this run", facts.dataFolder);
    }
    // Also makes, on this thread, the list of what waits for room, which a write from any thread may then use.
    Files::WriteWaiting();
    Files::HoldDataFolder(m_folderHold);
    SetSingle(std::make_shared<Clock>(facts));
    SetSingle(std::make_shared<Random>(facts.seed ? *facts.seed : std::random_device{}()));
    Screen::Inst().Resize(facts.width, facts.height);
    Window::Inst();
    Mixer::Inst();
    ResourceCache::Inst();
    Preferences::Inst();
    Worker::Inst();
    Http::Inst();
    Scene::Inst();
    RegisterEngineComponents();
    if (facts.interactive) Window::Inst().Open();
  } catch (...) {
    Shutdown();
    throw;
  }
}

Runtime::~Runtime() {
  Quit();
  Scene::Inst().Root().DestroyChildren();
  Scene::Inst().Sweep();
  Preferences::Inst().Save();
  Files::WriteWaiting();
  Shutdown();
}

void Runtime::Shutdown() {
  m_singles->Clear();
  SingleStore::s_current = nullptr;
  g_runtime = nullptr;
  if (m_folderHold >= 0) close(std::exchange(m_folderHold, -1));
}

Runtime& Runtime::Inst() { return *g_runtime; }

bool Runtime::Exists() { return g_runtime != nullptr; }

void Runtime::Step(double seconds) {
  if (m_paused || !m_running) return;
  Clock& clock = Clock::Inst();
  Scene& scene = Scene::Inst();

  clock.Advance(seconds);
  if (!std::exchange(m_resumed, true)) scene.NotifyPause(false);
  // Before the network, so that work handed over in this frame is answered in a later one, and a driven run, which
  // waits for the worker between frames, is repeatable.
  Worker::Inst().Poll();
  Guarded([] { Http::Inst().Poll(); });
  Input::Inst().Step();
  scene.StartComponents();
  scene.FixedUpdate(clock.DeltaTime());
  scene.Update();
  Scheduler::Inst().Step();
  Tween::StepAll(clock.DeltaTime());
  scene.StartComponents();
  scene.LateUpdate();
  Preferences::Inst().Save();
  TellOfTheFolderGone();
  if (clock.RealTime() >= m_nextWaitingWrite) {
    m_nextWaitingWrite = clock.RealTime() + kWaitingRetrySeconds;
    Files::WriteWaiting();
  }
  scene.Sweep();
  m_singles->FreeDropped();
}

void Runtime::Draw() {
  Window::Inst().Open();
  Renderer::Inst().DrawScene();
}

void Runtime::Run() {
  Window& window = Window::Inst();
  Renderer::Inst().HoldFramesPast(Application::Inst().driver.uploadsWithinMs);
  while (m_running) {
    PumpEvents(window, m_paused);
    const double elapsed = window.TakeElapsed();
    if (m_paused || !m_running) {
      Clock::Inst().Skip(elapsed);
      continue;
    }
    Step(elapsed);
    Draw();
    // A held frame leaves the last one on show.
    if (Renderer::Inst().Drew()) window.Present();
  }
}

// The log has said it already; a player sees no log.
void Runtime::TellOfTheFolderGone() {
  if (!Files::TakeNewsOfTheFolderGone() || !Application::Inst().interactive) return;
  const std::string text = fmt::format(
      "The data folder {} has been moved away or deleted. You can play on, but what you win from now on is lost when "
      "the game ends.",
      Application::Inst().dataFolder);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, Application::Inst().productName.c_str(), text.c_str(), nullptr);
}

void Runtime::SetPaused(bool paused) {
  if (!m_running || std::exchange(m_paused, paused) == paused) return;
  m_resumed = true;
  if (paused) Input::Inst().CancelTouches();
  Mixer::Inst().SetSuspended(paused);
  Scene::Inst().NotifyPause(paused);
  Preferences::Inst().Save();
  // A phone may end a paused app without a word.
  Files::WriteWaiting();
}

void Runtime::Quit() {
  if (!std::exchange(m_running, false)) return;
  Scene::Inst().NotifyQuit();
  Preferences::Inst().Save();
  Files::WriteWaiting();
}

}  // namespace engine
