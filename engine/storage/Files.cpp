#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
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

/// Opens a file to read it whole. A pipe, a device or a folder in its place would hang the reader or fail it at every
/// read: one in the data folder is set aside, so that it is logged once and the next write puts a file there.
int OpenRegular(const std::string& path) {
  struct stat facts {};
  if (stat(path.c_str(), &facts) != 0) return -1;
  // Opening a device may by itself do something, so only what looks like a file is opened; and that without waiting
  // for a writer, should a pipe take its place in between.
  if (S_ISREG(facts.st_mode)) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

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

bool Replace(const std::string& path, std::string_view content, bool flush) {
  // Said once at start; each write would only say it again.
  if (Facts() && Facts()->keepsNothing && IsInDataFolder(path)) return false;
  const auto folder = std::filesystem::path(path).parent_path();
  std::error_code reportedByOpen;
  std::filesystem::create_directories(folder, reportedByOpen);

  const std::string draft = path + ".tmp";
  const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (file.id < 0 || !WriteAll(file.id, content) || (flush && fsync(file.id) != 0) ||
      std::rename(draft.c_str(), path.c_str()) != 0) {
    Fail("write", path);
    unlink(draft.c_str());
    return false;
  }
  // The new name is part of the folder, and lasts only once that is on the disk too.
  if (flush) fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).id);
  return true;
}

bool SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  if (std::rename(path.c_str(), aside.c_str()) != 0) return Fail("set aside", path);
  Log::Warning("{} is damaged and is kept as {}", path, aside);
  return true;
}

bool Remove(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT || Fail("remove", path); }

}  // namespace engine::Files
