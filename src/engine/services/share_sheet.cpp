/*
 * Shares by copying the picture into the data folder and handing the text to the host's clipboard
 * hook, then raises an event with what worked. A file error is logged instead of thrown, so
 * listeners hear of failures too.
 */
#include "engine/services/share_sheet.hpp"

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/services/desktop.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/files.hpp"

namespace engine {
namespace {

// The caller reuses its file for the next share, so each picture gets a name of its own.
std::string Keep(const std::string& picturePath) {
  const std::string folder = DataFolder::File("pictures");
  Files::CreateFolder(folder);
  // Takes the first free number, so a deleted picture's name is used again. After picture_999.png
  // comes picture_1000.png, as three digits are just the minimum.
  for (int number = 1;; ++number) {
    std::string path = fmt::format("{}/picture_{:03}.png", folder, number);
    if (Files::Exists(path)) continue;
    Files::Copy(picturePath, path);
    return path;
  }
}

}  // namespace

ClipboardShareSheet& ClipboardShareSheet::Current() { return RunLocal<ClipboardShareSheet>(); }

void ClipboardShareSheet::Share(const std::string& picturePath, const std::string& text) {
  Result result;
  try {
    result.picturePath = Keep(picturePath);
    const auto& setClipboard = Desktop::Current().setClipboard;
    result.textCopied = setClipboard && setClipboard(text);
  } catch (const FileError& error) {
    Log::Warning(error.what());
  }
  Shared.Raise(result);
}

}  // namespace engine
