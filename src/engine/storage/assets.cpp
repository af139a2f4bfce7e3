/*
 * Finds the assets folder from the program's own location and reads files below it. ProgramFolder
 * and Root are each worked out on first use and then kept, and the other methods build their paths
 * on Root, so they throw AssetError when no such folder exists.
 */
#include "engine/storage/assets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// For a program in /opt/game it tries /opt/game/assets, /opt/assets and /assets. The file system's
// root is its own parent, which ends the climb.
std::string FindRoot(const fs::path& programFolder) {
  for (fs::path folder = programFolder;; folder = folder.parent_path()) {
    std::error_code ignored;
    if (fs::is_directory(folder / "assets", ignored)) return folder / "assets";
    if (folder == folder.parent_path()) break;
  }
  throw AssetError(
      fmt::format("There is no assets folder beside or above {}", programFolder.string()));
}

}  // namespace

const std::string& Assets::ProgramFolder() {
  static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

const std::string& Assets::Root() {
  static const std::string root = FindRoot(ProgramFolder());
  return root;
}

std::string Assets::Path(std::string_view name) { return fmt::format("{}/{}", Root(), name); }

bool Assets::Exists(std::string_view name) {
  std::error_code ignored;
  return fs::is_regular_file(Path(name), ignored);
}

std::string Assets::Read(std::string_view name) {
  std::ifstream file(Path(name), std::ios::binary);
  // On Linux a stream can open a folder, so opening alone does not prove that this is a file.
  if (!file || !Exists(name)) {
    throw AssetError(fmt::format("The asset {} is missing or cannot be read", Path(name)));
  }
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) {
  std::vector<std::string> names;
  std::error_code missingFolder;
  // With an error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(Path(folder), missingFolder)) {
    std::string name = entry.path().filename();
    if (entry.is_regular_file() && name.ends_with(suffix)) names.push_back(std::move(name));
  }
  // Directories are read in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
