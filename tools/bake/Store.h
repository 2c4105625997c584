#pragma once

#include <functional>
#include <map>
#include <set>

#include "tools/bake/Files.h"

namespace bake {

/// A short name for `content`, which changes when it does.
[[nodiscard]] std::string Fingerprint(std::string_view content);

/// A folder of generated files that remembers what each was made from, and so makes only those that are out of date.
class Store {
 public:
  using Maker = std::function<void(const fs::path& file)>;

  /// Throws if `folder` has files but is no store, as they would be removed for stale.
  explicit Store(fs::path folder);

  /// Asks for the file `name`, which `make` writes and which depends on nothing but `ingredients`. Of several
  /// requests for one name the first counts, and the others return false.
  bool Want(const std::string& name, std::string_view ingredients, Maker make);

  /// Makes, on all cores, what was asked for since the last call and is out of date. Returns how many that were.
  int Make();

  /// Removes the files that were never asked for.
  void RemoveStale();

  [[nodiscard]] fs::path PathOf(const std::string& name) const { return folder_ / name; }

 private:
  struct Job {
    std::string name;
    std::string fingerprint;
    Maker make;
  };

  void Run(const Job& job) const;
  void SaveLedger() const;

  fs::path folder_;
  std::map<std::string, std::string> ledger_;  // File name to the fingerprint of its ingredients.
  std::set<std::string> wanted_;
  std::vector<Job> jobs_;
};

}  // namespace bake
