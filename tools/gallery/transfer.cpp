/*
 * Registers a scenario that goes through the data-transfer cards and takes a shot of each state.
 * It walks in from the pause menu, then activates the server-only slots by hand, sets the text of
 * two server errors, and last taps the emblem of each card for one more window.
 */
#include "engine/services/http.hpp"
#include "engine/text/label.hpp"
#include "gallery.hpp"
#include "state/transfer/cloud_client.hpp"
#include "state/transfer/move_data_action_panel.hpp"
#include "support/game/board_steps.hpp"

namespace game {
namespace {

const GalleryScenario kTransfer("transfer", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  CloudClient::Address().clear();
  OpenPauseMenu(gallery, "settings");
  gallery.Tap("pause/open_links");
  gallery.Tap("links/move_data");
  gallery.Shot("cards");

  gallery.Tap("sender/open");
  gallery.Wait(0.2f);
  gallery.Shot("send_start");
  gallery.Tap("send_start/yes");
  gallery.Shot("error");

  // The slots that only a server leads to.
  auto& panel = MoveDataMenu::moveDataActionPanel::Entity();
  gallery.Find<Label>("send_end/code").SetText("3fA90cE17b");
  for (const char* slot : {"busy", "send_end", "get_start", "no_code", "get_ok", "get_end"}) {
    panel.ActivateSlot(*panel.windowTM->Find(slot));
    gallery.Step();
    gallery.Shot(slot);
  }
  // A limit of the server, which names the wait.
  panel.errorText->SetText(
      DescribeTransferError(HttpError(HttpError::Kind::Status, "HTTP 429", 429, 45 * 60)));
  panel.ActivateSlot(*panel.errorSlot);
  gallery.Step();
  gallery.Shot("too_many_tries");
  // The error slot is still the active one, so new text and one step are enough for the second
  // shot.
  panel.errorText->SetText(
      DescribeTransferError(HttpError(HttpError::Kind::Status, "HTTP 507", 507)));
  gallery.Step();
  gallery.Shot("server_full");
  panel.Close();
  gallery.Wait(0.2f);

  // The first pair names std::pair so that the loop can deduce the element type; the bare braces
  // after it then convert to that.
  for (const auto& [card, window] : {std::pair{"receiver", "restore"}, {"sender", "form"}}) {
    for (int tap = 0; tap < 20; ++tap) gallery.Tap(std::string(card) + "/emblem");
    gallery.Shot(window);
    gallery.Tap(std::string("transfer/") + window + "/close");
  }
});

}  // namespace
}  // namespace game
