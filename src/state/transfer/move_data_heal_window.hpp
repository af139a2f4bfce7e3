/*
 * Declares the restore window, with one node per state and the two cards whose counters it
 * refreshes.
 */
#pragma once

#include "state/transfer/create_data.hpp"
#include "state/transfer/get_data.hpp"
#include "state/transfer/hidden_opener.hpp"

namespace game::MoveDataMenu {

/// Refills both transfer counters for a restore code from the server's operator.
class moveDataHealWindow : public Component {
 public:
  Ref<Node> startOb;
  Ref<Node> loadingOb;
  Ref<Node> errorOb;
  Ref<TextInput> codeInputFiled;
  Ref<CustomButtonLongPress> goButton;
  Ref<Label> errorText;
  Ref<CustomButton> errorCloseButton;
  // The type is qualified because the field takes the same name, which would otherwise change its
  // meaning within the class.
  Ref<MoveDataMenu::createData> createData;
  Ref<MoveDataMenu::getData> getData;

  void Open();
  // Only hides the window; a restore under way still refills the counters if its code is accepted.
  void Close() { GetNode().SetActive(false); }
  void PlayAction();

 protected:
  void OnFirstFrame() override;

 private:
  Routine Restore();
  void Show(const Node& state);
};

using moveDataHealOpenOb = HiddenOpenerOf<moveDataHealWindow>;

}  // namespace game::MoveDataMenu
