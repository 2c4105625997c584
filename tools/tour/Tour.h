#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/App.h"
#include "engine/drive/Driver.h"
#include "tools/tour/Play.h"

namespace tour {

class Tour;

/// A few screens that one player reaches by taps. What cannot be reached throws `DriveError`.
struct Trip {
  const char* name;
  void (*take)(Tour&);
};

/// Between them, every screen of the game and the SDK.
[[nodiscard]] std::span<const Trip> Trips();

/// The reply of a hostile server that gives every list of it that many entries.
[[nodiscard]] std::string Swollen(std::string_view reply, std::size_t entries);

/// Takes trips, each as a new install in a folder of its own below the application's data folder. The app of the last
/// one keeps running.
class Tour : public engine::Driver {
 public:
  struct Visitor {
    std::function<void(app::App&)> beforeStart;
    /// Called with the name of each screen, while it is up.
    std::function<void(const std::string& stop)> atStop;
  };

  Tour(engine::Application application, Visitor visitor);

  void Take(const Trip& trip);

  /// Starts the app. Of the features that come up by themselves only those named in `entrances` do.
  void Start(std::initializer_list<std::string_view> entrances, std::string_view scenario = "{}", bool demo = false);
  /// The same for a player who has reached that level and knows every game, as far as the board.
  void Play(int level, std::initializer_list<std::string_view> entrances = {}, std::string_view scenario = "{}");
  /// Quits, and is back on the board that much later.
  void Return(double secondsLater);

  /// Waits until the target can be tapped, taps it, and lets what follows come to rest.
  void Press(std::string_view target);
  /// Waits until the target is on screen and `seconds` more, then calls the visitor.
  void Stop(const std::string& name, std::string_view target, double seconds = .7);

  engine::Application application;

 private:
  void Launch();

  const engine::Application m_first;
  Visitor m_visitor;
  app::Options m_options;
  std::unique_ptr<app::App> m_app;
};

}  // namespace tour
