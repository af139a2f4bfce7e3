/*
 * Formats patterns through the registered global variables, and binds a label to a list of
 * enchants. English is selected up front because the expected texts are English. After the
 * binding, the label has to follow changes of language and list without being bound again.
 */
#include "core/text/text_variables.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "engine/locale/text_format.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/label.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

class TextVariablesTest : public SceneTest {
 protected:
  TextVariablesTest() { Locale::Select(Locale::English()); }
};

TEST_F(TextVariablesTest, GroupsAnswerEveryKey) {
  RegisterTextVariables();
  // Unknown keys must not throw: they come back inside a marker that shows the key, as 999 does in
  // <noEncha_999>. A negative count of spaces gives an empty run, while one that is no number
  // gives an error marker.
  const std::pair<const char*, const char*> cases[] = {
      {"{stat.Luck}", "<nobr>Luck<sprite name=Luck></nobr>"},
      {"{statUnit.BagSize}", " slots"},
      {"{statIcon.luck}", "<noStats_luck>"},
      {"{enchantPlain.0}", R"(<link="0"><nobr>Power</nobr></link>)"},
      {"{enchantMax.0}", R"(<link="0"><nobr><u color=#58B368>Power++</u></nobr></link>)"},
      {"{enchant.-1}{enchant.999}{enchant.1x}", "<noEncha_-1><noEncha_999><noEncha_1x>"},
      {"{space.3}{space.-3}{space.x}", "<nobr>   </nobr><nobr></nobr><spaceError>"},
  };
  for (const auto& [pattern, text] : cases)
    EXPECT_EQ(FormatText(pattern, GlobalVariables::Find), text);
}

TEST_F(TextVariablesTest, ALabelFollowsItsEnchantsAndTheLanguage) {
  const auto list = std::make_shared<EnchantListVar>();
  list->betweenStr = ", ";
  // IDs and levels pair up by position: enchant 0 at level 2 reads "Power+", one mark short of its
  // highest level, "Power++".
  list->enchaIDList = {0, EnchantDataList::Entity().Find("Miner")->DataID};
  list->enchaLvList = {2, 3};  // The second has one level only, and so no mark.
  auto& label = Scene::Root().AddChild().Add<Label>();
  LocalizationMethod::AddLocStringBinder(label, "Data_OreBless", "BlessNameBase",
                                         {{"OreName", list}});
  EXPECT_EQ(label.PlainText(), "Blessing of Power+, Miner");
  Locale::Select(Locale::Japanese());
  EXPECT_EQ(label.PlainText(), "パワー+, 鉱夫の加護");
  // The English name stays available while Japanese is selected.
  EXPECT_EQ(EnchantDataList::Get(0)->EnglishName(), "Power");
  list->SetEmpty();
  EXPECT_EQ(label.PlainText(), "の加護");
}

}  // namespace
}  // namespace game
