#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations. None throws; one that fails logs an error that names the file.
namespace engine::Files {

/// The path of `name` in the app's data folder.
[[nodiscard]] std::string InDataFolder(std::string_view name);

/// From here on, what is read and written in the data folder goes through this descriptor of it, which the run holds
/// open and locked: so it reaches the folder that was locked even if that is moved, and no folder is ever made again
/// in its place, where a second run could take it.
void HoldDataFolder(int descriptor);
/// True once the held folder is gone: deleted, or replaced. It has been logged once; what is written from then on is
/// kept in memory only.
[[nodiscard]] bool DataFolderGone();
/// True the first time it is asked after the folder has gone, so that the player is told once.
[[nodiscard]] bool TakeNewsOfTheFolderGone();

/// Also true of a file that waits for room on the disk.
[[nodiscard]] bool Exists(const std::string& path);
/// Nothing when the file cannot be read; a missing one is not logged. Only a regular file is read: anything else in its
/// place in the data folder is set aside, and then counts as missing.
[[nodiscard]] std::optional<std::string> Read(const std::string& path);
/// A read-only view of a file, which costs memory only for the parts in use, since they are paged in from the file as
/// they are read. Nothing when the file cannot be opened; a missing one is not logged, and anything but a regular file
/// is treated as by `Read`. The view ends with the pointer.
[[nodiscard]] std::shared_ptr<const std::string_view> Map(const std::string& path);
/// Writes beside the file and renames, so that a kill leaves the old content or the new. Makes the folder if need be,
/// but never the data folder itself.
/// With `flush` the content is on the disk before the call returns. Fails quietly in a data folder that the run found
/// it cannot write to. What fails for want of space, a full disk or the process's limit on a file's size, is kept and
/// written by the next write that succeeds, or by `WriteWaiting`; a newer content of the file takes its place.
bool Replace(const std::string& path, std::string_view content, bool flush = true);
/// Writes what waits for room. True when nothing waits any longer.
bool WriteWaiting();
/// Renames a damaged file to a free name beside it, so that it is kept but no longer read.
bool SetAside(const std::string& path);
/// Also drops what waits to be written there.
bool Remove(const std::string& path);

}  // namespace engine::Files
