/*
 * Reads a table of floors and tests the quoted includes of a source tree against it. Parse fills
 * m_floors and m_exceptions and checks the names in them; Check then walks the files and asks
 * Allows about each include, which tries the floors through Reaches and the exceptions after that.
 * Allows marks the exception it uses, and Unused lists those without a mark, so its answer means
 * something only after Check.
 */
#include "tools/layers/Floors.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace layers {
namespace {

// The carriage return counts as blank because std::getline can leave one at the end of a line.
std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// `path` is `prefix` or lies below it; a prefix never matches half a name.
bool Under(std::string_view path, std::string_view prefix) {
  // "engine" holds "engine/core/Log.h" but not "engines/Log.h". The slash is looked for after the
  // prefix, so a folder must be written without one at its end.
  return path == prefix || (path.starts_with(prefix) && path.size() > prefix.size() && path[prefix.size()] == '/');
}

/// `*` stands for any run of characters, slashes included.
bool Matches(std::string_view pattern, std::string_view path) {
  if (pattern.empty()) return path.empty();
  if (pattern.front() == '*') {
    for (size_t skip = 0; skip <= path.size(); ++skip) {
      if (Matches(pattern.substr(1), path.substr(skip))) return true;
    }
    return false;
  }
  return !path.empty() && pattern.front() == path.front() && Matches(pattern.substr(1), path.substr(1));
}

/// The quoted name of an `#include "..."` line, or empty.
std::string IncludeOf(std::string_view line) {
  // On a blank line the search gives npos, for which substr would throw; min turns it into the
  // length and leaves an empty rest.
  auto rest = line.substr(std::min(line.size(), line.find_first_not_of(" \t")));
  if (!rest.starts_with('#')) return {};
  rest.remove_prefix(1);
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
  if (!rest.starts_with("include")) return {};
  rest.remove_prefix(7);
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
  // Includes in angle brackets end here and are not checked.
  if (!rest.starts_with('"')) return {};
  rest.remove_prefix(1);
  const auto end = rest.find('"');
  return end == std::string_view::npos ? std::string() : std::string(rest.substr(0, end));
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& word : words) out += (out.empty() ? "" : ", ") + word;
  return out;
}

}  // namespace

Floors Floors::Parse(const std::string& text) {
  Floors floors;
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    std::string why;
    if (const auto dash = line.find(" -- "); dash != std::string::npos) {
      why = Trim(line.substr(dash + 4));
      line = Trim(line.substr(0, dash));
    }
    // "floor platform: engine -- the shell" arrives here as "floor platform: engine" and gives the
    // kind "floor", the path "platform", one name below, "engine", and the reason "the shell".
    const auto space = line.find(' ');
    const std::string kind = line.substr(0, space);
    const std::string body = space == std::string::npos ? std::string() : line.substr(space + 1);
    const auto colon = body.find(':');
    const std::string path = Trim(body.substr(0, colon));
    // Without a colon, colon + 1 would wrap round to 0 and the path itself would be read as what
    // lies below.
    const auto below = colon == std::string::npos ? std::vector<std::string>() : Words(body.substr(colon + 1));
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error("floors line " + std::to_string(number) + ": " + what);
    };
    if (path.empty() || path.find(' ') != std::string::npos) fail("expected a path");
    if (kind == "floor") {
      floors.m_floors.push_back({path, below, why});
    } else if (kind == "except") {
      if (below.empty()) fail("an exception names what it may include");
      if (why.empty()) fail("an exception says why, after --");
      floors.m_exceptions.push_back({path, below, why});
    } else {
      fail("expected floor or except, not '" + kind + "'");
    }
  }
  // What a floor or an exception names is a floor, or a folder or header on one.
  const auto check = [&](const std::string& owner, const std::vector<std::string>& names) {
    for (const auto& name : names) {
      if (floors.Named(name) || floors.FloorOf(name)) continue;
      throw std::runtime_error("floors: " + owner + " names " + name + ", which stands on no floor");
    }
  };
  // The names are checked only once the whole table is read, so a floor may name one that comes
  // further down.
  for (const auto& floor : floors.m_floors) check(floor.folder, floor.below);
  for (const auto& exception : floors.m_exceptions) check(exception.pattern, exception.reaches);
  return floors;
}

const Floors::Floor* Floors::FloorOf(const std::string& path) const {
  const Floor* found = nullptr;
  for (const auto& floor : m_floors) {
    // "platform/standin/A.h" lies under both "platform" and "platform/standin", and the longer
    // folder wins. Of two floors with the same folder the first is kept, as in Named, so the
    // addresses that Reaches compares agree.
    if (Under(path, floor.folder) && (!found || floor.folder.size() > found->folder.size())) found = &floor;
  }
  return found;
}

const Floors::Floor* Floors::Named(const std::string& folder) const {
  const auto found = std::ranges::find(m_floors, folder, &Floor::folder);
  return found == m_floors.end() ? nullptr : &*found;
}

// Walks down from `start` until it meets the floor that holds `include`. An include that stands on
// no floor, such as a bare "A.h", is never reached, so names must be spelled from the source root.
bool Floors::Reaches(const Floor& start, const std::string& include) const {
  // A floor reaches the floors it names and theirs, never the floors nested in its folder: platform/ stands on
  // engine/, and platform/standin/ on platform/, which does not make the stand-ins part of platform/.
  const Floor* target = FloorOf(include);
  std::set<const Floor*> seen;
  std::vector<const Floor*> open{&start};
  while (!open.empty()) {
    const Floor* floor = open.back();
    open.pop_back();
    if (floor == target) return true;
    // Floors may name each other in a circle; expanding each one once ends the walk.
    if (!seen.insert(floor).second) continue;
    for (const auto& name : floor->below) {
      if (const Floor* next = Named(name)) {
        open.push_back(next);
      } else if (Under(include, name)) {
        return true;
      }
    }
  }
  return false;
}

bool Floors::Allows(const std::string& file, const std::string& include, std::string* rule) const {
  const Floor* floor = FloorOf(file);
  if (!floor) return true;
  if (Reaches(*floor, include)) return true;
  // Exceptions come after the floors, so one is marked only when an include needs it. The first
  // that fits takes the mark, and a later one that would fit too stays unused.
  for (auto& exception : m_exceptions) {
    if (!Matches(exception.pattern, file)) continue;
    for (const auto& name : exception.reaches) {
      const Floor* next = Named(name);
      // An exception that names a floor also lets in whatever that floor reaches.
      if (next ? Reaches(*next, include) : Under(include, name)) {
        exception.used = true;
        return true;
      }
    }
  }
  if (rule) {
    *rule = floor->folder + (floor->what.empty() ? "" : " (" + floor->what + ")") + " stands on " +
            (floor->below.empty() ? std::string("nothing else") : Joined(floor->below) + " and what lies below");
  }
  return false;
}

std::vector<Breach> Floors::Check(const std::filesystem::path& root) const {
  std::set<std::string> tops;
  // "platform" and "platform/standin" both give "platform", and the set keeps it once, so that no
  // file is read twice.
  for (const auto& floor : m_floors) tops.insert(floor.folder.substr(0, floor.folder.find('/')));
  std::vector<Breach> breaches;
  for (const auto& top : tops) {
    if (!std::filesystem::is_directory(root / top)) continue;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
      const auto extension = entry.path().extension();
      if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
        files.push_back(entry.path().lexically_relative(root).generic_string());
      }
    }
    // A directory iterator promises no order; sorting makes the report the same on each run.
    std::ranges::sort(files);
    for (const auto& file : files) {
      std::ifstream in(root / file);
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string include = IncludeOf(line);
        if (std::string rule; !include.empty() && !Allows(file, include, &rule)) {
          breaches.push_back({file, number, include, rule});
        }
      }
    }
  }
  return breaches;
}

std::vector<std::string> Floors::Unused() const {
  std::vector<std::string> unused;
  for (const auto& exception : m_exceptions) {
    if (!exception.used) unused.push_back(exception.pattern);
  }
  return unused;
}

std::string Describe(const Breach& breach) {
  return breach.file + ":" + std::to_string(breach.line) + ": error: #include \"" + breach.include +
         "\" runs up a floor: " + breach.rule;
}

}  // namespace layers
