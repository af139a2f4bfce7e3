#include "engine/storage/data_folder.hpp"

#include <fmt/format.h>

#include "engine/storage/files.hpp"

namespace engine {
namespace {

// Belongs to the host and outlives a run: the last writes happen while the run is torn down.
std::string& Folder() {
  static std::string folder;
  return folder;
}

}  // namespace

void DataFolder::Set(const std::string& path) {
  Files::CreateFolder(path);
  Folder() = path;
  while (Folder().size() > 1 && Folder().back() == '/') Folder().pop_back();
}

void DataFolder::Clear() { Folder().clear(); }

bool DataFolder::IsSet() { return !Folder().empty(); }

const std::string& DataFolder::Path() {
  if (!IsSet()) throw FileError("No data folder has been set");
  return Folder();
}

std::string DataFolder::File(std::string_view name) { return fmt::format("{}/{}", Path(), name); }

std::string DataFolder::CachePath() {
  std::string path = File("cache");
  Files::CreateFolder(path);
  return path;
}

}  // namespace engine
