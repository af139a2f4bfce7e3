/*
 * Builds the settings menu: a row of tabs, a card holding the three tab pages, and a grid of page
 * buttons. The Form helper places rows from the top down, and each tab builder stores the created
 * controls in its component, whose InitSet later binds them to the saved settings. The tab list
 * must match the tab captions in order, and some helpers find nodes by their position among the
 * children, so the order of creation matters.
 */
#include "board/settings/settings_scene.hpp"

#include "board/settings/setting_menu.hpp"
#include "board/settings/setting_tabs.hpp"
#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "core/pause/pause_scene.hpp"
#include "engine/render/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/input/player_ui_pos.hpp"
#include "state/save/save_data_setting.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kTabsHeight = 124;
constexpr float kPageButtonsHeight = 240;
constexpr float kSwitchHeight = 130;
constexpr float kCaptionHeight = 70;
constexpr float kControlHeight = 116;
constexpr float kBlockHeight = kCaptionHeight + kControlHeight;
constexpr float kWellPadding = 20;
/// The room in a tab on the shortest screen.
constexpr float kTabHeight = 1100;

LocString Say(const char* entry) { return LocString("TopMenu_Settings", entry); }

/// Hands out the rows of a tab, or of a well in it, from the top down. Where the node is taller
/// than `height`, the rows spread out.
class Form {
 public:
  Form(Node& node, float height, float gap = 0) : node_(node), height_(height), gap_(gap) {}

  Toggle& AddSwitch(std::string name, const char* caption) {
    return Switch(node_, std::move(name), Next(kSwitchHeight), Say(caption));
  }

  /// A caption over the returned room for a control.
  Node& AddBlock(std::string name, Words caption) {
    // The caption has to stay the first child and the control room has to stay the slider's direct
    // parent, because BlockCaption finds the label by that structure.
    Node& block = Box(node_, std::move(name), Next(kBlockHeight));
    Text(block, "caption", TopBand(0, kCaptionHeight), std::move(caption), kBody.Left());
    return Box(block, "control", BottomBand(0, kControlHeight));
  }

  Slider& AddSlider(std::string name, Words caption, float max, bool wholeNumbers) {
    Node& room = AddBlock(std::move(name), std::move(caption));
    Slider& slider = ValueSlider(room, "slider", Fill(), 0, max);
    // Settings kept as int pass true so that each stop is a whole step; the two volumes pass false
    // to slide smoothly.
    slider.wholeNumbers = wholeNumbers;
    return slider;
  }

  /// A well for the settings that depend on the switch above it.
  CanvasGroup& AddDetails(float height) {
    // The padding is added here, so callers give only the height of the rows and use that same
    // height for the inner Form.
    Node& well = Well(node_, "details", Next(height + 2 * kWellPadding));
    Box(well, "rows", Fill(30, kWellPadding, 30, kWellPadding));
    return well.Add<CanvasGroup>();
  }

  void AddDivider() { Plate(Box(node_, "divider", Next(12)), "line", Fill(), "ui/divider"); }

 private:
  // Moves the running offset past the row and its gap, and anchors the row's centre at a fraction
  // of the node's height while its own height stays fixed. In a tab of 1100 with a gap of 20, a
  // first row of 130 has its centre at 1 - 65 / 1100, about 0.94, and the next row starts at 150.
  // On a node 1320 tall that first centre lies 78 below the top instead of 65, which is how the
  // rows spread. Rows that add up to more than `height` would run out at the bottom.
  Place Next(float height) {
    const float level = 1 - (std::exchange(y_, y_ + height + gap_) + height / 2) / height_;
    return {{0, level}, {1, level}, {0, -height / 2}, {0, height / 2}};
  }

  Node& node_;
  float height_;
  float gap_;
  float y_ = 0;
};

Node& AddTab(Node& card, std::string name) {
  return Box(card, std::move(name), Fill(40, 26, 40, 30));
}
// Relies on "rows" being the first child of the well that AddDetails makes.
Node& RowsOf(const CanvasGroup& details) { return details.GetNode().Child(0); }
// Climbs from the slider to its control room and on to the block, whose first child is the
// caption.
Label& BlockCaption(const Slider& slider) {
  return slider.GetNode().Parent()->Parent()->Child(0).Require<Label>();
}

settingDig& BuildDigTab(Node& card) {
  auto& tab = AddTab(card, "dig").Add<settingDig>();
  Form form(tab.GetNode(), kTabHeight, 20);
  tab.itemGetAnimSkipToggle = form.AddSwitch("skip_haul", "SkipHaul");
  tab.richDigEffectToggle = form.AddSwitch("rich_effects", "RichEffects");
  tab.damageTextOnToggle = form.AddSwitch("damage_numbers", "DamageNumbers");
  // One switch, two blocks and the two gaps of 20 between them: 130 + 2 * 186 + 40 = 542. With its
  // padding the well takes 582, and the whole tab 1032 of its 1100, so there is little room for
  // another row.
  constexpr float kDetailsHeight = kSwitchHeight + 2 * kBlockHeight + 40;
  tab.damageTextDetailCanvasGroup = form.AddDetails(kDetailsHeight);

  Form details(RowsOf(*tab.damageTextDetailCanvasGroup), kDetailsHeight, 20);
  tab.damageTextSizeLimitToggle = details.AddSwitch("limit_size", "LimitSize");
  tab.damageTextSeparateRadioButtonGroup =
      Tabs(details.AddBlock("digits", Say("Digits")), "choices", Fill(),
           {"123456", "123,456", "12,3456"});
  tab.damateTextTimeSlider =
      details.AddSlider("damage_time", Say("DamageTime").With("Value", ""),
                        SaveDataSetting::kMaxDamageTextPlusAnimTimeCount, true);
  tab.damageTextTimeLocStrEvent = BlockCaption(*tab.damateTextTimeSlider);
  return tab;
}

settingGeneral& BuildGeneralTab(Node& card) {
  auto& tab = AddTab(card, "general").Add<settingGeneral>();
  Form form(tab.GetNode(), kTabHeight, 70);
  tab.skeltonUIToggle = form.AddSwitch("fade_controls", "FadeControls");
  tab.skeltonUIDetailCanvasGroup = form.AddDetails(kBlockHeight);
  // A Form holds just the node and a running offset, so a temporary one is enough for a single
  // row.
  tab.skeltonUITimeSlider = Form(RowsOf(*tab.skeltonUIDetailCanvasGroup), kBlockHeight)
                                .AddSlider("fade_time", Say("FadeTime").With("Value", ""),
                                           SaveDataSetting::kMaxUiSkeltonAnimTimeCount, true);
  tab.skeltonUITimeLocStrEvent = BlockCaption(*tab.skeltonUITimeSlider);
  tab.uiPosSlider = form.AddSlider("control_height", Say("ControlHeight"),
                                   SaveDataSetting::kMaxPlayerUIPosY, true);
  form.AddDivider();
  tab.highPerformanceToggle = form.AddSwitch("high_performance", "HighPerformance");
  return tab;
}

settingSound& BuildSoundTab(Node& card) {
  auto& tab = AddTab(card, "sound").Add<settingSound>();
  Form form(tab.GetNode(), kTabHeight, 40);
  tab.soundSlider = form.AddSlider("effects", Say("SoundVolume"), 1, false);
  // The slider ends at 0.4, so pushing it fully to the right saves a BGMVolume of 0.4, not 1.
  tab.bgmSlider = form.AddSlider("music", Say("MusicVolume"), 0.4f, false);
  tab.languageButton =
      Button(form.AddBlock("language", Say("Language")), "next", Fill(0, 0, 0, -14),
             {.skin = Skin::Blue, .text = Say("LanguageName"), .icon = "icons/language"});
  form.AddDivider();
  tab.skipGetAmuletToggle = form.AddSwitch("skip_amulet", "SkipAmulet");
  tab.skipGetVesselToggle = form.AddSwitch("skip_case", "SkipCase");
  // settingSound::OnEnable requires these groups to grey out switches that are still locked, so
  // they must exist before it runs.
  tab.skipGetAmuletToggle->GetNode().Add<CanvasGroup>();
  tab.skipGetVesselToggle->GetNode().Add<CanvasGroup>();
  return tab;
}

}  // namespace

subBoardMenu_Setting& BuildSettingsMenu(SubBoardMenuManager& manager, playerUIPos& uiPos,
                                        playerArrowInput& arrows) {
  auto& menu = AddPauseMenu<subBoardMenu_Setting>(manager, "settings");
  GridLayout& pageButtons = PageButtonGrid(menu);
  pageButtons.cellSize.y = kPageButtonsHeight;
  pageButtons.SetAlign({0.5f, 0});

  Node& front = *menu.buttonParent;
  // The card starts 7 units above the lower edge of the tab row. The tabs are created after it and
  // so lie over its edge.
  Node& card = Card(front, "card", Fill(0, kTabsHeight - 7, 0, kPageButtonsHeight + 16));
  menu.radioButtonGroup = Tabs(front, "tabs", TopBand(0, kTabsHeight, 30),
                               {Say("Tab_Dig"), Say("Tab_General"), Say("Tab_Sound")});
  settingDig& dig = BuildDigTab(card);
  settingGeneral& general = BuildGeneralTab(card);
  general.playerUIPos = uiPos;
  general.playerArrowInput = arrows;
  // The group sits on the contents shared by the manager, so lowering its alpha fades more than
  // this one tab.
  general.subBoardMenuCanvasGroup = manager.contents->Add<CanvasGroup>();
  // Same order as the captions given to Tabs, since ChangeTargetSub uses the button's index for
  // this list.
  menu.settingMenuSubs = {dig, general, BuildSoundTab(card)};
  return menu;
}

}  // namespace game
