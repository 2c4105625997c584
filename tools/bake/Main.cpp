/*
 * Takes two folders from the command line, runs the bake and turns an exception into a message on
 * stderr and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <string>

#include "tools/bake/Bake.h"

int main(int argc, char** argv) {
  std::string source, out;
  CLI::App cli("Turns the asset sources of Two Turns into the resources that the game loads");
  cli.add_option("SOURCE_DIR", source, "The assets as they are kept")->required()->check(CLI::ExistingDirectory);
  cli.add_option("OUT_DIR", out, "Where the baked assets go")->required();
  // This macro returns from main itself when parsing fails or help is asked for.
  CLI11_PARSE(cli, argc, argv);
  try {
    bake::Bake(source, out);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
}
