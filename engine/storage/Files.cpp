#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <span>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SingleStore.h"
#include "engine/core/Singles.h"

namespace engine::Files {
namespace {

/// Closes a file descriptor.
struct Descriptor {
  explicit Descriptor(int opened) : id(opened) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (id >= 0) close(id);
  }

  const int id;
};

/// What could not be written for want of space, to be written once there is room; and the folders whose leftovers of
/// earlier runs have been cleared.
struct Unwritten {
  struct Content {
    std::string bytes;
    bool flush = false;
  };

  std::mutex mutex;
  std::map<std::string, Content, std::less<>> files;
  std::set<std::string, std::less<>> clearedFolders;
  /// The data folder, as the run holds it; -1 when it holds none.
  int folder = -1;
  bool gone = false, told = false;
};

/// Calls `use` under the lock; not at all without a `Runtime`, where the tools write with nothing kept for later.
template <class F>
void WithWaiting(F&& use) {
  if (!SingleStore::Current()) return;
  Unwritten& waiting = Single<Unwritten>();
  const std::scoped_lock lock(waiting.mutex);
  use(waiting);
}

/// A full disk, or a file past the process's size limit: both pass once there is room.
bool IsWantOfSpace(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

bool Fail(std::string_view verb, const std::string& path) {
  const char* reason = errno == EINVAL ? "it is not a file" : nullptr;
  Log::Error("Cannot {} {}: {}", verb, path, reason ? reason : std::generic_category().message(errno));
  return false;
}

bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// The facts of the run; none when the tools use these without one.
const Application* Facts() { return FindSingle<Application>(); }

bool IsInDataFolder(const std::string& path) {
  if (!Facts()) return false;
  const std::string& folder = Facts()->dataFolder;
  return path.size() > folder.size() + 1 && path.starts_with(folder) && path[folder.size()] == '/';
}

int HeldFolder() {
  int folder = -1;
  WithWaiting([&](const Unwritten& waiting) { folder = waiting.folder; });
  return folder;
}

/// Where a path is opened from: a file in the held data folder by its name below it, anything else as it is.
struct Place {
  explicit Place(const std::string& path) : name(path.c_str()) {
    if (!IsInDataFolder(path)) return;
    const int held = HeldFolder();
    if (held < 0) return;
    folder = held;
    name += Facts()->dataFolder.size() + 1;
  }

  int folder = AT_FDCWD;
  const char* name;
};

/// A held folder that has been deleted has no links left, and nothing can be made in it any longer.
bool FolderIsGone(int folder) {
  struct stat facts {};
  return folder >= 0 && fstat(folder, &facts) == 0 && facts.st_nlink == 0;
}

/// Said once, when a write or a read first finds the folder gone.
void NoteIfGone(const Place& place) {
  if (place.folder == AT_FDCWD || !FolderIsGone(place.folder)) return;
  bool first = false;
  WithWaiting([&](Unwritten& waiting) { first = !std::exchange(waiting.gone, true); });
  if (first) {
    Log::Error("The data folder {} is gone: what this run holds is kept in memory only, and is lost when it ends",
               Facts()->dataFolder);
  }
}

/// Opens a file to read it whole. A pipe, a device or a folder in its place would hang the reader or fail it at every
/// read: one in the data folder is set aside, so that it is logged once and the next write puts a file there.
int OpenRegular(const std::string& path) {
  const Place place(path);
  struct stat facts {};
  if (fstatat(place.folder, place.name, &facts, 0) != 0) return -1;
  // Opening a device may by itself do something, so only what looks like a file is opened; and that without waiting
  // for a writer, should a pipe take its place in between.
  if (S_ISREG(facts.st_mode)) {
    const int file = openat(place.folder, place.name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 || (fstat(file, &facts) == 0 && S_ISREG(facts.st_mode))) return file;
    close(file);
  }
  errno = IsInDataFolder(path) && SetAside(path) ? ENOENT : EINVAL;
  return -1;
}

bool ReadAll(int file, std::string& content) {
  std::array<char, 1 << 16> buffer;
  while (const ssize_t count = read(file, buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) content.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace

std::string InDataFolder(std::string_view name) { return fmt::format("{}/{}", Application::Inst().dataFolder, name); }

void HoldDataFolder(int descriptor) {
  WithWaiting([&](Unwritten& waiting) { waiting.folder = descriptor; });
}

bool DataFolderGone() {
  bool gone = false;
  WithWaiting([&](const Unwritten& waiting) { gone = waiting.gone; });
  return gone;
}

bool TakeNewsOfTheFolderGone() {
  bool news = false;
  WithWaiting([&](Unwritten& waiting) { news = waiting.gone && !std::exchange(waiting.told, true); });
  return news;
}

bool Exists(const std::string& path) {
  bool waits = false;
  if (const Place place(path); faccessat(place.folder, place.name, F_OK, 0) == 0) return true;
  WithWaiting([&](const Unwritten& waiting) { waits = waiting.files.contains(path); });
  return waits;
}

std::optional<std::string> Read(const std::string& path) {
  const Descriptor file(OpenRegular(path));
  if (std::string content; file.id >= 0 && ReadAll(file.id, content)) return content;
  if (errno != ENOENT) Fail("read", path);
  return std::nullopt;
}

std::shared_ptr<const std::string_view> Map(const std::string& path) {
  const Descriptor file(OpenRegular(path));
  struct stat facts {};
  if (file.id < 0 || fstat(file.id, &facts) != 0) {
    if (errno != ENOENT) Fail("read", path);
    return nullptr;
  }
  // Nothing to map; the caller sees a file with no content, as it would have read it.
  if (facts.st_size <= 0) return std::make_shared<const std::string_view>();
  const auto size = static_cast<std::size_t>(facts.st_size);
  void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.id, 0);
  if (start == MAP_FAILED) {
    Fail("read", path);
    return nullptr;
  }
  return {new std::string_view(static_cast<const char*>(start), size), [](const std::string_view* bytes) {
            munmap(const_cast<char*>(bytes->data()), bytes->size());
            delete bytes;
          }};
}

namespace {

constexpr std::string_view kDraftTail = ".tmp.XXXXXX";

bool IsDraftOf(std::string_view name) {
  return name.size() > kDraftTail.size() && name.substr(name.size() - kDraftTail.size(), 5) == ".tmp.";
}

/// Once a run for each folder: what stands at the name that drafts had before they were made unique is set aside, as
/// any odd file is, and the drafts that a kill left half written are removed. The folder is this run's alone, so that
/// no draft is another's.
void ClearLeftovers(const std::filesystem::path& folder) {
  bool cleared = true;
  WithWaiting([&](Unwritten& waiting) { cleared = !waiting.clearedFolders.insert(folder.string()).second; });
  if (cleared) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".tmp")) {
      SetAside(entry.path().string());
    } else if (IsDraftOf(name) && entry.is_regular_file(error)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

/// Makes the folders between the held data folder and a file in it; never the data folder itself.
bool MakeFoldersBelow(const Place& place) {
  const std::string_view name(place.name);
  for (std::size_t slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1)) {
    const std::string folder(name.substr(0, slash));
    if (mkdirat(place.folder, folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

/// A name that no draft in the folder has yet, in the same form as those that `ClearLeftovers` knows.
std::string DraftName(std::string_view name) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::string draft = std::string(name) + std::string(kDraftTail);
  for (char& letter : std::span(draft).last(6)) letter = kLetters[random() % kLetters.size()];
  return draft;
}

/// Writes a fresh draft beside the file and renames it; errno tells why when it fails. The draft's name is new, and
/// it is made exclusively and without waiting, so that nothing that stands in the folder can hold or break the write.
bool WriteBesideAndRename(const std::string& path, std::string_view content, bool flush) {
  const Place place(path);
  const auto folder = std::filesystem::path(path).parent_path();
  if (place.folder == AT_FDCWD) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);
  } else if (!MakeFoldersBelow(place)) {
    return false;
  }
  if (IsInDataFolder(path)) ClearLeftovers(folder);

  std::string draft;
  int opened = -1;
  for (int attempt = 0; attempt < 100 && opened < 0; ++attempt) {
    draft = DraftName(place.name);
    opened = openat(place.folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, 0600);
    if (opened < 0 && errno != EEXIST) break;
  }
  const Descriptor file(opened);
  if (file.id < 0) return false;
  if (!WriteAll(file.id, content) || (flush && fsync(file.id) != 0) ||
      renameat(place.folder, draft.c_str(), place.folder, place.name) != 0) {
    const int reason = errno;
    unlinkat(place.folder, draft.c_str(), 0);
    errno = reason;
    return false;
  }
  // The new name is part of the folder, and lasts only once that is on the disk too.
  if (flush) {
    const std::string_view name(place.name);
    const std::string parent(name.substr(0, std::min(name.rfind('/'), name.size())));
    fsync(Descriptor(openat(place.folder, name.find('/') == name.npos ? "." : parent.c_str(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC))
              .id);
  }
  return true;
}

}  // namespace

bool Replace(const std::string& path, std::string_view content, bool flush) {
  // Said once at start; each write would only say it again.
  if (Facts() && Facts()->keepsNothing && IsInDataFolder(path)) return false;
  const bool written = WriteBesideAndRename(path, content, flush);
  const int reason = errno;
  if (!written) NoteIfGone(Place(path));
  const bool gone = DataFolderGone() && IsInDataFolder(path);
  bool known = false;
  WithWaiting([&](Unwritten& waiting) {
    known = waiting.files.contains(path);
    if (written) {
      waiting.files.erase(path);
    } else if (IsWantOfSpace(reason) || gone) {
      waiting.files.insert_or_assign(path, Unwritten::Content{std::string(content), flush});
    }
  });
  // Said once for the folder.
  if (gone) return false;
  if (written) {
    // A write that finds room makes room likely for what waits.
    WriteWaiting();
    return true;
  }
  // A file that waits for room has said so already.
  if (!(known && IsWantOfSpace(reason))) {
    errno = reason;
    Fail("write", path);
    if (IsWantOfSpace(reason)) Log::Warning("{} will be written once there is room", path);
  }
  return false;
}

bool WriteWaiting() {
  std::map<std::string, Unwritten::Content, std::less<>> files;
  WithWaiting([&](Unwritten& waiting) { files.swap(waiting.files); });
  std::map<std::string, Unwritten::Content, std::less<>> still;
  for (auto& [path, content] : files) {
    if (DataFolderGone() && IsInDataFolder(path)) {
      still.emplace(path, std::move(content));
    } else if (WriteBesideAndRename(path, content.bytes, content.flush)) {
      Log::Info("{} is written now that there is room", path);
    } else if (IsWantOfSpace(errno)) {
      still.emplace(path, std::move(content));
    } else {
      Fail("write", path);
    }
  }
  bool done = true;
  WithWaiting([&](Unwritten& waiting) {
    // What came to wait meanwhile is newer than what waited before.
    for (auto& [path, content] : waiting.files) still.insert_or_assign(path, std::move(content));
    waiting.files = std::move(still);
    done = waiting.files.empty();
  });
  return done;
}

bool SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  const Place from(path), to(aside);
  if (renameat(from.folder, from.name, to.folder, to.name) != 0) return Fail("set aside", path);
  Log::Warning("{} is damaged and is kept as {}", path, aside);
  return true;
}

bool Remove(const std::string& path) {
  WithWaiting([&](Unwritten& waiting) { waiting.files.erase(path); });
  const Place place(path);
  return unlinkat(place.folder, place.name, 0) == 0 || errno == ENOENT || Fail("remove", path);
}

}  // namespace engine::Files
