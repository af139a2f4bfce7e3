/*
 * Prepares the tabs before the radio buttons, then shows the one tab whose index matches the
 * pushed button, so settingMenuSubs and the buttons must keep the same order.
 */
#include "board/settings/setting_menu.hpp"

#include "board/settings/setting_menu_sub.hpp"
#include "core/widgets/radio_button.hpp"

namespace game {

void subBoardMenu_Setting::InitSet() {
  SubBoardMenuBase::InitSet();
  for (const Ref<SettingMenuSub>& tab : settingMenuSubs) tab->InitSet();
  radioButtonGroup->InitSet(0);
  radioButtonGroup->OnPushButtonListener.Subscribe(this, &subBoardMenu_Setting::ChangeTargetSub);
  ChangeTargetSub(0);
}

void subBoardMenu_Setting::ChangeTargetSub(int targetIndex) {
  for (int i = 0; i < std::ssize(settingMenuSubs); ++i) {
    settingMenuSubs[i]->GetNode().SetActive(i == targetIndex);
  }
}

}  // namespace game
