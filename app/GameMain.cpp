#include <SDL.h>

#include "app/App.h"

int main(int argc, char** argv) {
  return app::Main(argc, argv, "Two Turns, a tile-linking puzzle", [](app::Options options) {
    options.application.interactive = true;
    try {
      const app::App app(options);
      engine::Runtime::Inst().Run();
    } catch (const std::exception& error) {
      // A player who started the game from a launcher never sees its error output. Without a display this fails at
      // once, and the error output is all there is.
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Two Turns", error.what(), nullptr);
      throw;
    }
  });
}
