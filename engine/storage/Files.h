#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations. None throws; one that fails logs an error that names the file.
namespace engine::Files {

/// The path of `name` in the app's data folder.
[[nodiscard]] std::string InDataFolder(std::string_view name);

[[nodiscard]] bool Exists(const std::string& path);
/// Nothing when the file cannot be read; a missing one is not logged. Only a regular file is read: anything else in its
/// place in the data folder is set aside, and then counts as missing.
[[nodiscard]] std::optional<std::string> Read(const std::string& path);
/// A read-only view of a file, which costs memory only for the parts in use, since they are paged in from the file as
/// they are read. Nothing when the file cannot be opened; a missing one is not logged, and anything but a regular file
/// is treated as by `Read`. The view ends with the pointer.
[[nodiscard]] std::shared_ptr<const std::string_view> Map(const std::string& path);
/// Writes beside the file and renames, so that a kill leaves the old content or the new. Makes the folder if need be.
/// With `flush` the content is on the disk before the call returns. Fails quietly in a data folder that the run found
/// it cannot write to.
bool Replace(const std::string& path, std::string_view content, bool flush = true);
/// Renames a damaged file to a free name beside it, so that it is kept but no longer read.
bool SetAside(const std::string& path);
bool Remove(const std::string& path);

}  // namespace engine::Files
