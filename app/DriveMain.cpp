/*
 * Starts the app from the command line and hands standard input and output to a console that knows
 * the phone's and the game's commands. The app is made first and so outlives the driver and the
 * console.
 */
#include <iostream>

#include "app/App.h"
#include "app/GameCommands.h"
#include "app/PhoneCommands.h"
#include "engine/drive/Console.h"

int main(int argc, char** argv) {
  return app::Main(argc, argv, "Two Turns off screen: a command a line in, a line of JSON out",
                   [](app::Options options) {
                     const app::App app(options);
                     engine::Driver driver;
                     engine::Console console(driver);
                     app::AddPhoneCommands(console);
                     app::AddGameCommands(console);
                     console.Serve(std::cin, std::cout);
                   });
}
