/*
 * Takes every trip once for each shape and saves a picture at each stop, in a folder named after
 * the shape. A trip that throws is reported and the rest still run, but the program then ends in
 * failure. The visitor's two callbacks link this to the tour: one runs before the app starts, the
 * other shoots.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/Log.h"
#include "tools/tour/Tour.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"3x4", 1000, 1334}, {"9x16", 750, 1334}, {"9x21", 750, 1750}};

/// False when a trip did not reach its end.
bool TakePictures(const std::filesystem::path& folder, const Shape& shape) {
  std::filesystem::create_directories(folder);
  engine::Application application{
      .dataFolder = folder / "data", .width = shape.width, .height = shape.height, .seed = 1};
  app::Identify(application);

  int stops = 0;
  const auto quiet = [](app::App&) { engine::Log::Inst().SetEcho(engine::LogType::Exception); };
  const auto shoot = [&](const std::string& stop) {
    // The count runs on across the trips of a shape, so the files sort in the order of the visit:
    // a seventh stop "home" becomes "07-home.png".
    engine::Driver().Shot(folder / fmt::format("{:02}-{}.png", ++stops, stop));
  };
  bool complete = true;
  for (const tour::Trip& trip : tour::Trips()) {
    try {
      tour::Tour(application, {quiet, shoot}).Take(trip);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{} at {}: {}\n", trip.name, shape.name, error.what());
      complete = false;
    }
  }
  // Each Tour is a temporary and has taken its app with it by now, so none is running on this
  // folder.
  std::filesystem::remove_all(application.dataFolder);
  return complete;
}

}  // namespace

int main(int argc, char** argv) try {
  std::filesystem::path folder;
  CLI::App cli("Visits every screen of Two Turns and takes a picture of each, at 3:4, 9:16 and 9:21");
  cli.add_option("FOLDER", folder, "Where the pictures go, in a folder for each shape")->required();
  CLI11_PARSE(cli, argc, argv);

  bool complete = true;
  for (const Shape& shape : kShapes) complete &= TakePictures(folder / shape.name, shape);
  return complete ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
