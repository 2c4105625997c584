#pragma once

#include "tools/bake/Drawing.h"
#include "tools/bake/Store.h"

namespace bake {

/// Turns drawings into PNG files, which it keeps in a cache from run to run.
class Rasteriser {
 public:
  /// Draws those of `drawings` that the cache lacks, and drops everything else from it.
  Rasteriser(const fs::path& cacheDir, const std::vector<Drawing>& drawings);

  [[nodiscard]] fs::path PngOf(const Drawing& drawing) const;

 private:
  Store cache_;
};

}  // namespace bake
