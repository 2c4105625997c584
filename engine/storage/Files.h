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
/// Nothing when the file cannot be read; a missing one is not logged.
[[nodiscard]] std::optional<std::string> Read(const std::string& path);
/// A read-only view of a file, which costs memory only for the parts in use, since they are paged in from the file as
/// they are read. Nothing when the file cannot be opened; a missing one is not logged. The view ends with the pointer.
[[nodiscard]] std::shared_ptr<const std::string_view> Map(const std::string& path);
/// Writes beside the file and renames, so that a kill leaves the old content or the new. Makes the folder if need be.
/// With `flush` the content is on the disk before the call returns.
bool Replace(const std::string& path, std::string_view content, bool flush = true);
/// Renames a damaged file to a free name beside it, so that it is kept but no longer read.
bool SetAside(const std::string& path);
bool Remove(const std::string& path);

}  // namespace engine::Files
