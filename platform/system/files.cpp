/*
 * Reads whole files and replaces them by way of a temporary one. Replace writes and syncs the new
 * bytes under another name, renames that over the old file and then syncs the folder, so the old
 * content stays in place until the rename. StoredFile builds on this and first gets a damaged file
 * out of the way. DiskAllows stands before the steps of a write, so that a test can make each of
 * them fail.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

namespace {

class Descriptor {
 public:
  // Mode 0600 gives a newly created file to its owner alone; it has no effect on one that exists.
  Descriptor(const std::filesystem::path& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  bool Sync() const { return fsync(number_) == 0; }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(number_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      // `write` may take only some of the bytes, so the rest goes round again, as does a call that
      // a signal interrupted.
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  }

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    char block[16384];
    // A count of 0 is the end of the file. An empty file therefore gives an empty string, not
    // nothing.
    for (ssize_t count; (count = read(number_, block, sizeof block)) != 0;) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(block, count);
    }
    return bytes;
  }

 private:
  int number_;
};

bool DiskAllows(Files::Step step) {
  if (!Files::failsAt || !Files::failsAt(step)) return true;
  // Callers log `errno`, so a pretended failure has to set it as a real one would.
  errno = ENOSPC;
  return false;
}

bool WriteSynced(const std::filesystem::path& path, std::string_view bytes) {
  using enum Files::Step;
  if (!DiskAllows(kCreate)) return false;
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  return file.IsOpen() && DiskAllows(kWrite) && file.WriteAll(bytes) && DiskAllows(kSync) &&
         file.Sync();
}

bool SyncFolder(const std::filesystem::path& path) {
  const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
  return folder.IsOpen() && DiskAllows(Files::Step::kSyncFolder) && folder.Sync();
}

bool IsTaken(const std::filesystem::path& path) {
  std::error_code ignored;
  // The link itself is looked at, so one that points nowhere still counts as taken.
  return exists(symlink_status(path, ignored));
}

}  // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
  const Descriptor file(path, O_RDONLY);
  return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

bool Files::Replace(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;
  const std::filesystem::path folder = absolute(path, ignored).parent_path();
  create_directories(folder, ignored);

  // It lies in the same folder because a rename replaces a file in one step only within a file
  // system.
  const std::filesystem::path temporary = path.string() + ".new";
  if (!WriteSynced(temporary, bytes) || !DiskAllows(Step::kRename) ||
      ::rename(temporary.c_str(), path.c_str()) != 0) {
    Log::Error("cannot write {}: {}", path.string(), std::strerror(errno));
    remove(temporary, ignored);
    return false;
  }
  // The new file is in place; only its surviving a power cut is in doubt.
  if (!SyncFolder(folder))
    Log::Warning("cannot sync {}: {}", folder.string(), std::strerror(errno));
  return true;
}

StoredFile::StoredFile(std::filesystem::path path,
                       const std::function<bool(std::string_view)>& parse)
    : path_(std::move(path)) {
  if (!IsTaken(path_)) return;
  const std::optional<std::string> bytes = Files::Read(path_);
  if (!bytes || !parse(*bytes)) damagedFileInTheWay_ = !MoveAside();
}

bool StoredFile::Write(std::string_view bytes) {
  // Each write tries again to move the damaged file, and nothing is written while it is still
  // there.
  if (damagedFileInTheWay_) damagedFileInTheWay_ = !MoveAside();
  if (damagedFileInTheWay_) return false;
  // An absent file reads as nothing, which equals no bytes, so it is written even when `bytes` is
  // empty.
  return Files::Read(path_) == bytes || Files::Replace(path_, bytes);
}

bool StoredFile::MoveAside() {
  std::string aside = path_.string() + ".corrupt";
  // Tries x.corrupt, x.2.corrupt, x.3.corrupt and so on, since a rename would replace an earlier
  // copy without a word.
  for (int number = 2; IsTaken(aside); ++number) {
    aside = fmt::format("{}.{}.corrupt", path_.string(), number);
  }
  if (!DiskAllows(Files::Step::kRename) || ::rename(path_.c_str(), aside.c_str()) != 0) {
    Log::Error("{} is damaged and cannot be moved aside, so it will not be written: {}",
               path_.string(), std::strerror(errno));
    return false;
  }
  Log::Warning("{} could not be read, and is kept as {}", path_.string(), aside);
  return true;
}
