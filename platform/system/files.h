#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Reading and writing whole files so that no failure loses what was there.
class Files {
 public:
  enum class Step { kCreate, kWrite, kSync, kRename, kSyncFolder };
  /// A test's failing disk: a step of a write fails when this says so.
  static inline std::function<bool(Step)> failsAt;

  /// Nothing when the file is absent or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// Leaves the file wholly old or wholly new, and logs why when it fails.
  [[nodiscard]] static bool Replace(const std::filesystem::path& path, std::string_view bytes);
};

/// A file of the player's that is read once and then rewritten as a whole.
class StoredFile {
 public:
  /// Hands the file's bytes, if there is a file, to `parse`. One that cannot be read or that
  /// `parse` refuses is moved aside to a name ending in ".corrupt", and never overwritten.
  StoredFile(std::filesystem::path path, const std::function<bool(std::string_view)>& parse);

  /// Writes nothing when the file already holds these bytes.
  [[nodiscard]] bool Write(std::string_view bytes);

 private:
  bool MoveAside();

  std::filesystem::path path_;
  bool damagedFileInTheWay_ = false;
};
