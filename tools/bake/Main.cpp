#include <cstdio>
#include <exception>

#include "tools/bake/Bake.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: twoturn-bake SOURCE_DIR OUT_DIR\n", stderr);
    return 2;
  }
  try {
    bake::Bake(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
}
