/*
 * Holds typed values in one map in memory, filled from the file by the constructor and written
 * back whole by Save. The file keeps a section for each type, while the map has one entry per key,
 * so a key has a single type at a time. The setters and DeleteKey touch only the map and raise
 * m_changed when something really differs, and Save does nothing unless it is raised.
 */
#include "engine/storage/Preferences.h"

#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/Record.h"

namespace engine {
namespace {

// The layout of the file. The section tells an int from a float on reading, which the digits alone
// may not. Add skips the search for an existing key, so each key may be added only once; the keys
// of m_values are unique.
struct PreferenceFile {
  OrderedMap<int> ints;
  OrderedMap<float> floats;
  StringMap strings;
  ENGINE_RECORD(ints, floats, strings)

  void Add(const std::string& key, int value) { ints.emplace(key, value); }
  void Add(const std::string& key, float value) { floats.emplace(key, value); }
  void Add(const std::string& key, const std::string& value) { strings.emplace(key, value); }
};

std::string FilePath() { return Files::InDataFolder("preferences.json"); }

template <class T, class Values>
T Get(const Values& values, std::string_view key, T fallback) {
  // The variant must hold exactly T: a key set as an int gives the fallback when asked for as a
  // float.
  const auto entry = values.find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

/// True when that changed something.
template <class Values>
bool Set(Values& values, std::string_view key, typename Values::mapped_type value) {
  // Variants of different types are never equal, so replacing the int 1 by the float 1 counts as a
  // change.
  if (const auto entry = values.find(key); entry != values.end() && entry->second == value) return false;
  values.insert_or_assign(std::string(key), std::move(value));
  return true;
}

}  // namespace

Preferences::Preferences() {
  const std::string path = FilePath();
  if (!Files::Exists(path)) return;
  // A failed read counts as an empty text, which is no JSON, and so is handled like a damaged
  // file.
  const auto json = JsonValue::Parse(Files::Read(path).value_or(""));
  // Setting the file aside keeps its content from being overwritten by the next Save.
  if (!json || !json->IsObject()) {
    // What is not a file at all the read has set aside already.
    if (Files::Exists(path)) Files::SetAside(path);
    return;
  }
  // Key by key, so that one that holds another type costs that key alone, and never the device's identity.
  const auto readSection = [&]<class T>(std::string_view section, std::type_identity<T>) {
    const JsonValue& values = (*json)[section];
    if (values.IsNull()) return;
    if (!values.IsObject()) {
      Log::Warning("{}: \"{}\" is not a set of keys and is dropped", path, section);
      m_changed = true;
      return;
    }
    for (const JsonMember& member : values.Members()) {
      // The conversion is lenient: under "ints", "7" and 7.0 both give 7, while 7.5 and null are
      // dropped.
      if (auto value = FromJsonValue<T>(member.value)) {
        // A key found in several sections keeps the value read first, in the order ints, floats,
        // strings.
        m_values.try_emplace(member.key, std::move(*value));
      } else {
        Log::Warning("{}: the key \"{}\" of \"{}\" holds a value of another type and is dropped", path, member.key,
                     section);
        m_changed = true;
      }
    }
  };
  readSection("ints", std::type_identity<int>{});
  readSection("floats", std::type_identity<float>{});
  readSection("strings", std::type_identity<std::string>{});
}

Preferences& Preferences::Inst() { return Single<Preferences>(); }

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(m_values, key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(m_values, key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(m_values, key, std::string(fallback));
}
// True for a value of whichever type, so a getter may still return its fallback.
bool Preferences::HasKey(std::string_view key) const { return m_values.contains(key); }

// Or-ed in, so that setting an equal value does not cancel an earlier change that still waits for
// Save.
void Preferences::SetInt(std::string_view key, int value) { m_changed |= Set(m_values, key, value); }
void Preferences::SetFloat(std::string_view key, float value) { m_changed |= Set(m_values, key, value); }
void Preferences::SetString(std::string_view key, std::string value) {
  m_changed |= Set(m_values, key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) { m_changed |= m_values.erase(std::string(key)) > 0; }

void Preferences::Save() {
  // A write that fails is made up for by the next change; trying again each frame would flood the log.
  if (!std::exchange(m_changed, false)) return;
  PreferenceFile file;
  for (const auto& entry : m_values) std::visit([&](const auto& value) { file.Add(entry.first, value); }, entry.second);
  // This runs between frames, which must not wait for the disk.
  Files::Replace(FilePath(), ToJson(file), false);
}

}  // namespace engine
