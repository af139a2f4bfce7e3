/*
 * Drives the developer tools through their panel as a user would, one test run for each tab. A run
 * starts the game with the tools, puts the input files in place, then opens, sets, presses and
 * closes down each tool of its tab in turn. Afterwards it saves and loads the save files again, so
 * a tool that left unreadable data behind fails its tab. Two further tests look at what particular
 * file tools write.
 */
#include <gmock/gmock.h>

#include "core/links/catalog_links.hpp"
#include "debug/harnesses/file_harnesses.hpp"
#include "debug/panel/developer_panel.hpp"
#include "developer_test.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/files.hpp"
#include "engine/time/clock.hpp"
#include "menu/framework/building_menu_base.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"
#include "tutorial/window/tutorial.hpp"

namespace game {
namespace {

/// The files that the harnesses read.
void PutFilesInPlace() {
  GameManager::Entity().PauseGameSave();
  Files::Replace(saveTest::path(), "clay");
  // The folder bears the name that kSettings types as userID, so a tool given that setting finds
  // these files.
  Files::CreateFolder(DataFolder::File("player"));
  for (const SaveData* save : SaveManager::All()) {
    Files::Replace(DataFolder::File("player/" + std::string(save->ClassName()) + ".json"), "{}");
  }
}

template <class... Save>
void ExpectLoadable() {
  // The fold loads the types from left to right within one expectation, so the first that throws
  // keeps the later ones from being tried. Its own parentheses also keep the comma from splitting
  // the macro's argument.
  EXPECT_NO_THROW((SaveManager::LoadFile<Save>(SaveManager::GetFileName(Save::kName)), ...));
}

/// By the place of the tab in the panel.
class EveryTool : public DeveloperTest, public testing::WithParamInterface<int> {
 protected:
  void Use(const ToolGroup& group, const DeveloperTool& tool) {
    SCOPED_TRACE(tool.name);
    OpenTool(*this, group.name, tool.name);
    if (tool.build) PressToolButton(*this, "Switch on");
    // A tool without a build function has nothing to switch on and must report itself as off.
    EXPECT_EQ(tool.IsOn(), static_cast<bool>(tool.build));
    const ToolControls controls = tool.PresentControls();
    for (const ToolSetting& setting : controls.settings) {
      if (const auto value = kSettings.find(setting.name); value != kSettings.end()) {
        Type("dev_panel/" + setting.name, value->second);
        Step();
        // The text must come back exactly as typed, so the values in kSettings are spelled the way
        // read() formats them, as in "3, -20".
        EXPECT_EQ(setting.read(), value->second);
      }
    }
    for (const MethodButtonAttribute& button : controls.buttons) {
      PressToolButton(*this, button.MethodName);
    }
    Wait(0.5f);
    // Buttons may log other lines; this one means that a tool looked for an object that is not
    // there.
    EXPECT_EQ(std::erase(lines, "The scene holds none at that path"), 0u);
    if (tool.build) PressToolButton(*this, "Switch off");
  }

  /// Catalog cards, building menus and tutorial pages exist only once they have been opened.
  void BuildLazyPages() {
    for (BuildingMenuBase* menu : Scene::FindAll<BuildingMenuBase>()) menu->Build(*menu->manager);
    Scene::Find<Tutorial>()->StartTutorial(TutorialName::GimloSubStatsMark, 0);
    TapWhenReady("tutorial/advance");
    WaitUntil([] { return Clock::TimeScale() == 1; });
    CatalogJumps::Current().OpenTotemDic(std::nullopt);
    Wait(1);
  }

  const std::map<std::string, std::string> kSettings{{"userID", "player"},
                                                     {"gridMax", "8"},
                                                     {"endX", "9"},
                                                     {"warpPos", "3, -20"},
                                                     {"enchantDatas", "1, 2"},
                                                     {"enchantLvs", "3, 1"},
                                                     {"Click, LongPress, Drag", "1, 0, 1"}};
};

// Must equal the number of groups in the panel: the parameters run from 0 to 6 and index the
// groups directly.
constexpr int kGroupCount = 7;
constexpr int kScreenAids = 6;

TEST_P(EveryTool, RunsFromThePanelWithoutAnError) {
  StartWithTools();
  PutFilesInPlace();
  if (GetParam() == kScreenAids) BuildLazyPages();
  const std::deque<ToolGroup>& groups = Scene::Find<DeveloperPanel>()->groups;
  // Fatal, because the indexing below would otherwise run with a wrong count.
  ASSERT_EQ(std::ssize(groups), kGroupCount);
  for (const DeveloperTool& tool : groups[GetParam()].tools) Use(groups[GetParam()], tool);

  GameManager::Entity().PauseGameSave();
  ExpectLoadable<SaveDataGeneral, SaveDataBag, SaveDataBagGimloCase, SaveDataRuin,
                 SaveDataGroundBlock, SaveDataGroundOther, SaveDataGroundOtherRuin>();
}

INSTANTIATE_TEST_SUITE_P(Tabs, EveryTool, testing::Range(0, kGroupCount));

TEST_F(DeveloperTest, FileHarnessesWriteTheirFiles) {
  StartWithTools();
  PutFilesInPlace();
  SwitchToolOn(*this, "Harnesses", "saveTest");
  EXPECT_EQ(Files::Read(saveTest::pathSub()), "clay");
  Run("Harnesses", "debugByteToJson", "CreateJson");
  EXPECT_THAT(Files::Read(DataFolder::File("jsonFile_SaveDataBag.json")),
              testing::HasSubstr("\"OreCounts\""));
  // ElementsAre matches the whole list, so lines from the earlier tools have to go first.
  lines.clear();
  SwitchToolOn(*this, "Harnesses", "jsonTest");
  EXPECT_THAT(lines, testing::ElementsAre("Null", "SubClass", "0"));
}

TEST_F(DeveloperTest, TheStoppedSceneRewritesARowOfTheSavedRuin) {
  Start(BuildStoppedScene);
  Run("Files", "debugSetStageID", "ChangeID");
  // Quitting and starting again means that the row is read from a new run of the game, not from
  // the scene that changed it.
  Host().Quit();
  StartGame();
  const GroundArray<Cell>& ruin = SaveManager::saveDataGroundBlockRuin->blocksInfo;
  for (const int x : {EDGEPOS_LEFT, 0, EDGEPOS_RIGHT}) EXPECT_EQ(ruin.Access(x, -3), Cell(2, 0));
  EXPECT_NE(ruin.Access(0, -4), Cell(2, 0));
}

}  // namespace
}  // namespace game
