#include "engine/core/Runtime.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SingleStore.h"
#include "engine/core/Worker.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The one mutable global of the program.
Runtime* g_runtime = nullptr;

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

}  // namespace

const Application& Application::Inst() { return *FindSingle<Application>(); }

SingleStore* SingleStore::Current() { return g_runtime ? g_runtime->m_singles.get() : nullptr; }

Runtime::Runtime(Application application) : m_singles(std::make_unique<SingleStore>()) {
  if (g_runtime) throw std::logic_error("Only one Runtime can exist at a time");
  PrepareFolders(application);
  g_runtime = this;
  try {
    // Made in this order so that they end in the reverse one, after everything that the game adds.
    const Application& facts = SetSingle(std::make_shared<Application>(std::move(application)));
    if (facts.keepsNothing) {
      Log::Warning("The data folder {} cannot be written to: nothing will be kept after this run", facts.dataFolder);
    }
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
  Shutdown();
}

void Runtime::Shutdown() {
  m_singles->Clear();
  g_runtime = nullptr;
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
  scene.Sweep();
  m_singles->FreeDropped();
}

void Runtime::Draw() {
  Window::Inst().Open();
  Renderer::Inst().DrawScene();
}

void Runtime::Run() {
  Window& window = Window::Inst();
  while (m_running) {
    window.PumpEvents(m_paused);
    const double elapsed = window.TakeElapsed();
    if (m_paused || !m_running) {
      Clock::Inst().Skip(elapsed);
      continue;
    }
    Step(elapsed);
    Draw();
    window.Present();
  }
}

void Runtime::SetPaused(bool paused) {
  if (!m_running || std::exchange(m_paused, paused) == paused) return;
  m_resumed = true;
  if (paused) Input::Inst().CancelTouches();
  Mixer::Inst().SetSuspended(paused);
  Scene::Inst().NotifyPause(paused);
  Preferences::Inst().Save();
}

void Runtime::Quit() {
  if (!std::exchange(m_running, false)) return;
  Scene::Inst().NotifyQuit();
  Preferences::Inst().Save();
}

}  // namespace engine
