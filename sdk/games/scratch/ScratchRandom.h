#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace Quobin::SDK {

/// A bag of the numbers from `low` up to but not including `high`: each comes once before any comes again.
class ScratchRandom {
 public:
  ScratchRandom(int low, int high) : min(low), max(high) { Init(); }

  void Init() {
    for (int value = min; value < max; ++value) list.push_back(value);
  }

  int GetIndex() {
    if (list.empty()) Init();
    const int position = engine::Random::Inst().Range(0, static_cast<int>(list.size()));
    const int value = list.at(position);
    list.erase(list.begin() + position);
    return value;
  }

 private:
  std::vector<int> list;
  int min, max;
};

}  // namespace Quobin::SDK
