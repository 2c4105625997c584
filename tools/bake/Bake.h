#pragma once

#include <filesystem>

namespace bake {

/// Turns the sources under `sourceDir` into the resources that the game loads, as docs/art.md describes, and returns
/// how many files it had to write. Throws an exception that names the file and line of a broken source.
int Bake(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir);

}  // namespace bake
