#include "app/App.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "platform/standin/StandIns.h"
#include "puzzle/Puzzle.h"
#include "sandbox/Sandbox.h"
#include "sdk/demo/StatsDemoScripts.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/wiring/QuobinSDK.h"

namespace app {
namespace {

using namespace Quobin::SDK;

std::unique_ptr<sandbox::Sandbox> StartSandbox(const Options& options, const SDKConfigSetting& settings) {
  const auto& application = engine::Application::Inst();
  const engine::Clock& clock = engine::Clock::Inst();
  return std::make_unique<sandbox::Sandbox>(sandbox::Options{
      .dataDir = application.dataFolder,
      .resourceDir = application.resourceFolder + "/Sandbox",
      .scenario = options.scenario,
      .appKey = settings.appKey,
      .appSecret = settings.appSecret,
      .seed = application.seed.value_or(std::random_device()()),
      .clock = [&clock] { return clock.WorldUtcNowMs() / 1000; },
      .utcOffset =
          [&clock, zone = options.sandboxUtcOffset] {
            // Both clocks handed to the sandbox count whole seconds: 1700000000999 ms reaches the
            // zone function as 1700000000.
            return zone ? zone(clock.WorldUtcNowMs() / 1000) : clock.UtcOffsetSeconds();
          },
      // Where nothing can be kept, the player still meets the account that the books hold.
      .readOnly = application.keepsNothing,
      .warn = [](const std::string& text) { engine::Log::Warning("{}", text); },
      .error = [](const std::string& text) { engine::Log::Error("{}", text); },
  });
}

}  // namespace

App::App(const Options& options, const std::function<void(App&)>& beforeStart) : m_runtime(options.application) {
  platform::InstallStandIns();

  SDKConfigSetting& settings = SDKConfigSetting::Instance();
  // Laid over before the server's URL is looked at, so that a server named in the options keeps
  // the sandbox from starting.
  if (!options.config.empty()) settings.Overlay(options.config, "--config");
  if (settings.serverUrl.empty()) {
    m_sandbox = StartSandbox(options, settings);
    settings.serverUrl = m_sandbox->Url();
  }
  if (beforeStart) beforeStart(*this);

  QuobinSDK::Load();
  options.demo ? StatsDemoScripts::Load() : HXGame::StartPuzzle();
}

// What is said on quitting still finds the sandbox listening.
App::~App() { m_runtime.Quit(); }

}  // namespace app
