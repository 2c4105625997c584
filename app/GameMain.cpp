#include "app/App.h"

int main(int argc, char** argv) {
  return app::Main(argc, argv, "Two Turns, a tile-linking puzzle", [](app::Options options) {
    options.application.interactive = true;
    const app::App app(options);
    engine::Runtime::Inst().Run();
  });
}
