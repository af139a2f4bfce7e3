/*
 * Shares a picture of part of the screen: it switches the window to its picture look, waits for
 * frames to end, captures the area, writes it to the cache and passes the path and signed text to
 * the share sheet. The window is switched back afterwards, whether or not sharing succeeded.
 */
#include "core/share/share_manager.hpp"

#include <fmt/format.h>

#include "core/build_settings.hpp"
#include "engine/base/log.hpp"
#include "engine/render/image.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/screen.hpp"
#include "engine/services/share_sheet.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/label.hpp"

namespace game {
namespace {

std::string WithSignature(const std::string& text) {
  return fmt::format("{}\n{}\niOS:{}\nAndroid:{}\n{}", text, Localize("TwitterShare", "AppName"),
                     build_settings::kIosStoreUrl, build_settings::kAndroidStoreUrl,
                     Localize("TwitterShare", "HashTag"));
}

std::string WritePicture(Rect area) {
  // An area wholly off the screen has no pixels left after clipping, so it is refused before the
  // capture.
  if (area.Size().x < 1 || area.Size().y < 1) {
    throw std::runtime_error("The area to share is not on the screen");
  }
  std::string path = DataFolder::CachePath() + "/shareImg.png";
  Files::Replace(path, Screen::Capture(area).EncodePng());
  return path;
}

}  // namespace

void ShareManager::DoShare(Node& buttonOb, std::string textStr, ScreenshotMode mode, Node& ssArea) {
  StartRoutine(Share(buttonOb, std::move(textStr), std::move(mode), ssArea));
}

// The text and lists are held by value because the routine runs on after `DoShare` has returned.
Routine ShareManager::Share(Ref<Node> buttonOb, std::string textStr, ScreenshotMode mode,
                            Ref<Node> ssArea) {
  SetObjsSSMode(true, *buttonOb, mode);
  // The capture reads the screen, so the changed window must be drawn first.
  co_await EndOfFrame();
  co_await EndOfFrame();
  try {
    sheet->Share(WritePicture(GetSSRect(*ssArea)), WithSignature(textStr));
  } catch (const std::exception& error) {
    // The error ends here so that the line after the handler still restores the window.
    Log::Warning(error.what());
    Failed.Raise();
  }
  SetObjsSSMode(false, *buttonOb, mode);
}

void ShareManager::SetObjsSSMode(bool judge, Node& buttonOb, const ScreenshotMode& mode) {
  buttonOb.SetActive(!judge);
  for (const Ref<Node>& node : mode.deleteObs) node->SetActive(!judge);
  for (const Ref<Node>& node : mode.activeObs) node->SetActive(judge);
  for (const Ref<Image>& image : mode.disabledImages) image->SetEnabled(!judge);
  for (const Ref<Label>& text : mode.disabledTexts) text->SetAlpha(judge ? 0 : 1);
}

Rect ShareManager::GetSSRect(const Node& rtm) {
  return Screen::RectOf(rtm).Intersection(Screen::Bounds());
}

}  // namespace game
