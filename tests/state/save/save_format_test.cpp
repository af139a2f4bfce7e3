/*
 * Checks how the saves are written and read back, at three depths. Whole files go through
 * start-up, quit and restart; single texts go through encryption and SaveManager::Decode; a long
 * list goes through the two readers side by side. The item texts at the top serve both as good
 * input and as the base that later tests damage by replacing a piece, so changing one of them can
 * break a search in another test. Unfit input must end in a DataError, and for ranges the tests
 * also hold the message to the class, the field and the index.
 */
#include <cstdlib>

#include "core/build_settings.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/data_value.hpp"
#include "save_test.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/save/save_fields.hpp"

namespace game {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using SaveFormat = SaveTest;

// Members stand in the order and spelling in which a save is written, because the restart test
// looks for this very text in the output. Reordering them or adding a space would fail that test
// although the values were the same.
constexpr std::string_view kGimlo =
    R"({"UsedOresID":[1,2],"Atk":31,"Cost":2,"Rank":3,"gimloEnchantStats":[{"id":0,"lv":3}],)"
    R"("favorite":true,"equipStats":21})";
constexpr std::string_view kGimloCase =
    R"({"baseCost":2,"gridNums":[14,1,48],"favorite":true,"bEnSts":{"id":4,"lv":1},"hasBEn":true,)"
    R"("bEnGrid":{"x":1,"y":0}})";
constexpr std::string_view kTreeCase =
    R"({"gridNums":[0,35],"settedOreStatsList":[{"leftDownPos":{"x":1,"y":1},"oreDataID":1,)"
    R"("reverse":true}],"isFullSetted":false,"isEquipped":true,"favorite":true})";
constexpr std::string_view kHaniwa =
    R"({"baseLv":3,"plusLv":4,"headID":1,"bodyID":2,"equipStats":1,"bEn":{"id":5,"lv":1},)"
    R"("hasBEn":true,"favorite":true,"coinSmithCount":6})";
constexpr std::string_view kArtifact =
    R"({"artifactType":1,"ghostRank":2,"level":7,"headDataID":-1})";
// The name holds escaped quotes and Japanese letters, so it also tests string escaping. The
// indexes point at items that the restart test really provides: gimlos 0 and 1, haniwa 0, tree
// case 0 and amulet 0. An index without its item would come back as -1.
constexpr std::string_view kPreset =
    R"({"setName":"深掘り \"1\"","setGimloIndexList":[0,-1,-1,-1,1,-1],"setHaniwaIndexList":[-1,0],)"
    R"("setTotemIDList":[2,-1,-1],"setOreTreeCaseIndex":0,"setAmuletIndex":0})";

// Builds the 25 cells in a loop, one with values and 24 blank. Positions in the same item run from
// 0 to 4 each way, which is why the damage cases below use 5 as the first wrong coordinate.
std::string AmuletText() {
  std::string cells = R"({"gridType":1,"targetStat":5})";
  for (int i = 1; i < 25; ++i) cells += R"(,{"gridType":0,"targetStat":0})";
  return R"({"favorite":true,"isEquipped":true,"materialOresIDList":[2,1],"caseGridInfosArray":[)" +
         cells +
         R"(],"setOreStatsList":[{"leftDownPos":{"x":1,"y":2},"oreDataID":2,"isHelpChip":false,)"
         R"("oreDir":3}],"bonusEffectType":2,"effectTileBonusIndex":1,)"
         R"("effectTilePosList":[{"x":4,"y":3}],"curseState":2,"maxPowerCount":2,"currentPowerCount":1})";
}

// Gives a bare member without the braces of an object, so that several can be joined by commas.
// The item may itself be several: "-1,3,-1" for settedTotems gives "settedTotems":[-1,3,-1].
std::string ListOf(std::string_view field, std::string_view item) {
  return fmt::format(R"("{}":[{}])", field, item);
}

// The first load is compared with the given texts and the second with the first. Both are needed:
// a field lost in the first load would be missing from both later texts, and they would still
// agree.
TEST_F(SaveFormat, EveryKindOfItemSurvivesQuitAndRestartToTheLetter) {
  // The list in the file already has this gimlo, as loading adds one when that slot is empty. An
  // added entry would follow kGimlo and break the search, whose text includes the closing bracket.
  const std::string starter = R"({"UsedOresID":[1],"Atk":10,"Cost":1,"Rank":1,)"
                              R"("gimloEnchantStats":[],"favorite":false,"equipStats":10})";
  const std::vector<std::string_view> presets(MysetManager::MysetCount, kPreset);
  const std::map<std::string_view, std::vector<std::string>> members{
      {SaveDataBag::kName,
       {ListOf("GimloInfoList", fmt::format("{},{}", starter, kGimlo)),
        ListOf("BoxInfoList", R"({"boxRank":2,"getYPos":-250})"),
        ListOf("OreTreeCaseInfoList", kTreeCase), ListOf("AmuletInfoList", AmuletText())}},
      {SaveDataBagGimloCase::kName, {ListOf("GimloCaseInfoList", kGimloCase)}},
      {SaveDataRuin::kName,
       {ListOf("bagHaniwaList", kHaniwa), ListOf("bagArtifactList", kArtifact),
        ListOf("followGhostList", R"({"rank":1})"), ListOf("settedTotems", "-1,3,-1")}},
      {SaveDataGeneral::kName,
       {ListOf("mysetInfos", fmt::to_string(fmt::join(presets, ","))), R"("stageMode":1)"}},
  };
  for (const auto& [name, list] : members) {
    // The tripled braces are one literal brace around one placeholder, so the joined members
    // become a single object. The files must be in place before Boot, which loads them.
    Files::Replace(SaveManager::GetFileName(name),
                   CryptoManager::Encrypt(fmt::format("{{{}}}", fmt::join(list, ","))));
  }
  Boot();
  // These are changed in memory only, so they reach the second launch just if quitting writes
  // them. The cell (28, -999) is the last of the ground, and 7.9 and 12.34 have no exact binary
  // form, so their text must carry enough digits to read back to the same float.
  SaveManager::saveDataGroundBlockRuin->blocksInfo.Access(28, -999) = {13, -503106};
  SaveManager::saveDataGroundOther->shadowsInfo.Access(0, -500) = ShadowType::HalfDark;
  SaveManager::saveDataGroundOther->warpMachinePosList = {{-28, -7}};
  SaveManager::saveDataGroundOtherRuin->curseEXP = 7.9f;
  SaveManager::saveDataStatistics->GetOre[2] = 9;
  SaveManager::saveDataSetting->MapScale = 12.34f;
  std::map<std::string_view, std::string> before;
  for (const SaveData* data : SaveManager::All()) before[data->ClassName()] = TextOf(*data);

  host_.Restart();

  // Zero in all three counters shows that the second launch took no backup and no default in place
  // of a file. Without this check a silent fallback to an equal backup would pass.
  EXPECT_EQ(Fallbacks(), (std::array{0, 0, 0}));
  for (const SaveData* data : SaveManager::All()) {
    // Compared inside EXPECT_TRUE so that a failure prints the class name and not two whole texts;
    // a ground alone has more than 114,000 characters.
    EXPECT_TRUE(TextOf(*data) == before[data->ClassName()]) << data->ClassName();
  }
  for (const auto& [name, list] : members) {
    for (const std::string& member : list) EXPECT_THAT(before[name], HasSubstr(member));
  }
}

// Ties the file format to an independent program, so a change made alike in Encrypt and in its
// counterpart can't pass unseen. It needs an openssl command with the kdf subcommand on the path.
TEST_F(SaveFormat, OpenSslDecryptsASaveFile) {
  SaveManager::Save(SaveDataSetting());
  const std::string plain = DataFolder::File("plain");
  // One derivation yields 32 bytes, printed as hex pairs with colons between them. With the colons
  // removed there are 64 digits: the first 32 are the AES-128 key and the last 32 the initial
  // vector.
  const std::string command = fmt::format(
      "k=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt 'pass:{}' -kdfopt 'salt:{}'"
      " -kdfopt iter:1000 PBKDF2 | tr -d :) && openssl enc -d -aes-128-cbc"
      " -K $(echo $k | cut -c1-32) -iv $(echo $k | cut -c33-64) -in '{}' -out '{}'",
      build_settings::kSavePassword, build_settings::kSaveSalt,
      DataFolder::File("SaveDataSetting_backUp"), plain);
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Also fixes the default settings, their order and the way numbers are written: a float with a
  // whole value has no fraction, so MapScale is 20, while 0.13 keeps its short form.
  EXPECT_EQ(Files::Read(plain),
            R"({"damageTextOn":true,"vibrationOn":true,"highPerformance":true,)"
            R"("damageTextSizeLimit":false,"MapScale":20,"PlayerUIPosY":90,"SoundVolume":1,)"
            R"("BGMVolume":0.13,"SpeedyCreateGimlo":false,"SpeedyOpenArtifact":false,)"
            R"("textSeparateType":0,"uiSkeltonWhenAction":false,"uiSkeltonAnimTimeCount":0,)"
            R"("skipItemGetAnim":false,"damageTextPlusAnimTimeCount":0,"richDigEffect":true,)"
            R"("skipGetAmuletWindow":false,"skipGetVesselWindow":false})");
}

// Each cell gives two numbers, each followed by a comma, and a zero is left empty. Cells run along
// x first, from -28 to 28, then down from 0 to -999. That makes 57 * 1000 * 2 = 114,000 commas.
TEST_F(SaveFormat, AGroundIsCommaText) {
  SaveDataGroundBlock ground;
  ground.blocksInfo.Access(-28, 0) = {3, 12};
  ground.blocksInfo.Access(-27, 0) = {0, -5};
  ground.blocksInfo.Access(28, -999) = {6, 0};
  const std::string text = TextOf(ground);
  // The cell {3, 12} gives "3,12,", the next, {0, -5}, gives ",-5,", and the empty one after it
  // gives ",,".
  EXPECT_THAT(text, StartsWith("3,12,,-5,,,"));
  EXPECT_THAT(text, EndsWith(",,6,,"));
  EXPECT_EQ(std::ranges::count(text, ','), 114'000);
  // A line break after the last comma is accepted and changes nothing.
  EXPECT_TRUE(SaveDataConverter::StrToBlocksInfo(text + "\n").array == ground.blocksInfo.array);

  // Three faults: the last cell is missing its "6,,", a letter stands before the first number, and
  // the first number becomes 99999999993, which doesn't fit 32 bits.
  for (const std::string& bad :
       {text.substr(0, text.size() - 3), "x" + text, "9999999999" + text}) {
    EXPECT_THROW(SaveDataConverter::StrToBlocksInfo(bad), DataError);
  }
}

// Takes the text through encryption and decoding as a file would go, into an object that is then
// dropped. Each instance has the same signature, so the case tables can hold a plain function
// pointer for any save class.
template <class T>
void Decode(std::string_view text) {
  T data;
  SaveManager::Decode(CryptoManager::Encrypt(text), data);
}

// Indexes, ids and positions from a file are later used to reach into tables, so the reader must
// refuse them at the door.
TEST_F(SaveFormat, AValueThatWouldIndexOutsideMakesTheFileUnreadable) {
  struct Case {
    void (*decode)(std::string_view);
    std::string goodText;
    // Pairs of a piece to find and what to put in its place. Each pair is applied alone, to a
    // fresh copy of goodText and to the first match only.
    std::vector<std::pair<std::string, std::string>> damages;
  };
  const auto holding = [](std::string_view field, std::string_view item) {
    return "{" + ListOf(field, item) + "}";
  };
  SaveDataGroundOtherRuin ruin;
  // The last cell of the ground, so that the damage from -999 to -1000 is exactly one step
  // outside.
  ruin.warpMachinePosList = {{28, -999}};
  // Most damages lie just past an edge: 35 to 36 in a tree case, 48 to 49 in a gimlo case, y from
  // 2 to 5 in an amulet. The y of 2147483647 would overflow a 32-bit sum if an offset were added
  // before the check. Some good texts mark what must stay accepted: an upgrade level of 99, a
  // member with an unknown name, and an empty tempGimloOnSmith as long as tempSmithGimloActive is
  // false. In a ground the second number is judged by the first: 12 goes with 4 and with 17, but
  // 13 and 3 don't.
  const Case cases[] = {
      {Decode<SaveDataBag>,
       holding("GimloInfoList", kGimlo),
       {{"[1,2]", "[]"},
        {"[1,2]", "[1,999]"},
        {"Rank\":3", "Rank\":6"},
        {"id\":0", "id\":-1"},
        {"lv\":3", "lv\":0"},
        {"lv\":3", "lv\":99"},
        {":21", ":23"},
        {":21", ":5"},
        {":21", ":30"},
        {"[{\"Used", "[null,{\"Used"}}},
      {Decode<SaveDataBag>,
       holding("AmuletInfoList", AmuletText()),
       {{"[2,1]", "[]"},
        {"gridType\":1", "gridType\":5"},
        {"Stat\":5", "Stat\":6"},
        {"\"y\":2", "\"y\":5"},
        {"\"y\":2", "\"y\":2147483647"},
        {"Dir\":3", "Dir\":4"},
        {"2,\"isHelpChip\":false", "30,\"isHelpChip\":true"},
        {"Index\":1", "Index\":999"},
        {"\"x\":4", "\"x\":5"},
        {"State\":2", "State\":3"}}},
      {Decode<SaveDataBag>,
       holding("OreTreeCaseInfoList", kTreeCase),
       {{"35", "36"}, {"\"x\":1", "\"x\":6"}, {"ID\":1", "ID\":999"}}},
      {Decode<SaveDataBag>,
       R"({"tempDigBagOres":[1],"tempSmithGimloActive":false,)"
       R"("tempGimloOnSmith":{},"tempDigBagBoxs":[{"boxRank":2}]})",
       {{"[1]", "[-1]"}, {"false", "true"}, {":2", ":3"}}},
      {Decode<SaveDataBagGimloCase>,
       holding("GimloCaseInfoList", kGimloCase),
       {{"48", "49"}, {"\"x\":1", "\"x\":7"}, {"id\":4", "id\":999"}}},
      {Decode<SaveDataRuin>,
       holding("bagHaniwaList", kHaniwa),
       {{"headID\":1", "headID\":999"}, {"Stats\":1", "Stats\":2"}}},
      {Decode<SaveDataRuin>,
       holding("bagArtifactList", kArtifact),
       {{"Rank\":2", "Rank\":3"}, {"-1", "999"}}},
      {Decode<SaveDataRuin>, holding("settedTotems", "-1,0,-1"), {{"0", "999"}}},
      {Decode<SaveDataGeneral>,
       R"({"UpgradeLvList":[99],"GimloSmithLv":500,"unknown":[{}]})",
       {{"99", "-1"}, {"500", "\"500\""}}},
      {Decode<SaveDataGroundOtherRuin>,
       TextOf(ruin),
       {{"[0,", "["},
        {"[0,", "[3,"},
        {"shadowsInfo", "other"},
        {"-999", "-1000"},
        {"ruinRank\":1", "ruinRank\":0"},
        {"ruinRank\":1", "ruinRank\":99"}}},
      {Decode<SaveDataGroundBlock>,
       "1,20007,4,12,9,50,13,-503106,17,12" + std::string(114'000, ','),
       {{"1,20007", "20,0"},
        {"20007", "99"},
        {"20007", "9907"},
        {"4,12", "4,13"},
        {"9,50", "9,9990"},
        {"-503106", "2703106"},
        {"17,12", "17,3"}}},
  };
  for (const Case& test : cases) {
    // The undamaged text must pass first, or a refusal below would prove nothing about the damage.
    // Only 40 characters are printed, as a ground text is huge.
    EXPECT_NO_THROW(test.decode(test.goodText)) << test.goodText.substr(0, 40);
    for (const auto& [from, to] : test.damages) {
      std::string text = test.goodText;
      // If the piece isn't in the text, find gives npos and replace throws std::out_of_range, so a
      // pair that no longer matches its text fails the test instead of passing idly.
      text.replace(text.find(from), from.size(), to);
      EXPECT_THROW(test.decode(text), DataError) << from << " -> " << to;
    }
  }
}

// Starts from the full text of a freshly set object and changes one piece. The ground classes need
// this because a missing member is itself refused there, whereas the other classes accept a text
// with a single member.
template <class T>
std::string TextWith(std::string_view from, std::string_view to) {
  T data;
  data.InitSet();
  std::string text = SaveDataConverter::FromClassToStr(data);
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The expected text is looked for inside the message, so a case may give just its beginning and
// leave out the allowed range.
TEST_F(SaveFormat, ACountOrLevelOutsideItsRangeIsRefusedNamingTheFileAndTheField) {
  std::string gimlo(kGimlo);
  // The 8 is the length of "Atk":31 with its quotes, and the 9 below that of oreDir":3. A longer
  // or shorter value in the item texts needs these counts changed too.
  gimlo.replace(gimlo.find("\"Atk\":31"), 8, "\"Atk\":-31");
  std::string chip = AmuletText();
  chip.replace(chip.find("oreDir\":3"), 9, "oreDir\":9");
  struct Case {
    void (*decode)(std::string_view);
    std::string text;
    std::string_view error;
  };
  // The path in a message counts from 0, so the second box is BoxInfoList[1]. In the last case the
  // numbers are read in pairs: 1 and 20007 belong to the cell (-28, 0), so 99 is the type of (-27,
  // 0).
  const Case cases[] = {
      {Decode<SaveDataBag>, R"({"CoinCount":-5})",
       "SaveDataBag: CoinCount is -5, outside 0 to 999999999"},
      {Decode<SaveDataBag>, R"({"KeyCount":1000000000})", "SaveDataBag: KeyCount is 1000000000"},
      {Decode<SaveDataBag>, R"({"OreCounts":[0,10000000]})",
       "SaveDataBag: OreCounts[1] is 10000000, outside 0 to 9999999"},
      {Decode<SaveDataBag>, R"({"OreCountsOver":[-1]})", "SaveDataBag: OreCountsOver[0] is -1"},
      {Decode<SaveDataBag>, R"({"warpMachineCount":-1})",
       "SaveDataBag: warpMachineCount is -1, which is negative"},
      {Decode<SaveDataBag>, R"({"tempRuinCoinCount":-12345})",
       "SaveDataBag: tempRuinCoinCount is -12345"},
      {Decode<SaveDataBag>, R"({"BoxInfoList":[{"boxRank":0,"getYPos":0},{"getYPos":1}]})",
       "SaveDataBag: BoxInfoList[1].getYPos is 1, outside -999 to 0"},
      {Decode<SaveDataBag>, "{" + ListOf("GimloInfoList", gimlo) + "}",
       "SaveDataBag: GimloInfoList[0].Atk is -31"},
      {Decode<SaveDataBag>,
       R"({"tempSmithGimloActive":true,"tempGimloOnSmith":{"UsedOresID":[1]}})",
       "SaveDataBag: tempGimloOnSmith.Rank is 0"},
      {Decode<SaveDataBag>, "{" + ListOf("AmuletInfoList", chip) + "}",
       "SaveDataBag: AmuletInfoList[0].setOreStatsList[0].oreDir is 9"},
      {Decode<SaveDataRuin>, R"({"ruinCoinSum":-1})", "SaveDataRuin: ruinCoinSum is -1"},
      {Decode<SaveDataRuin>, R"({"GetHaniwaBody":[0,-2]})", "SaveDataRuin: GetHaniwaBody[1] is -2"},
      {Decode<SaveDataGeneral>, R"({"ReachHeightRecord":1})",
       "SaveDataGeneral: ReachHeightRecord is 1"},
      {Decode<SaveDataGeneral>, R"({"bestReachTime":{"count":-1}})",
       "SaveDataGeneral: bestReachTime.count is -1"},
      {Decode<SaveDataGeneral>, R"({"moveDataCreateLeft":-1})",
       "SaveDataGeneral: moveDataCreateLeft is -1"},
      {Decode<SaveDataStatistics>, R"({"playTime":{"hour":1,"min":2,"sec":60}})",
       "SaveDataStatistics: playTime.sec is 60"},
      {Decode<SaveDataStatistics>, R"({"GetOre":[0,0,-7]})", "SaveDataStatistics: GetOre[2] is -7"},
      {Decode<SaveDataStatistics>, R"({"TrashCountGimlo":-1})",
       "SaveDataStatistics: TrashCountGimlo is -1"},
      {Decode<SaveDataSetting>, R"({"SoundVolume":1.5})", "SaveDataSetting: SoundVolume is 1.5"},
      {Decode<SaveDataSetting>, R"({"MapScale":0})", "SaveDataSetting: MapScale is 0"},
      {Decode<SaveDataSetting>, R"({"PlayerUIPosY":-90})", "SaveDataSetting: PlayerUIPosY is -90"},
      {Decode<SaveDataGroundOther>,
       TextWith<SaveDataGroundOther>("\"currentCaveReachRecord\":0",
                                     "\"currentCaveReachRecord\":-1000"),
       "SaveDataGroundOther: currentCaveReachRecord is -1000"},
      {Decode<SaveDataGroundOther>,
       TextWith<SaveDataGroundOther>("\"mapMarkPosList\":[]",
                                     "\"mapMarkPosList\":[{\"x\":29,\"y\":0}]"),
       "SaveDataGroundOther: mapMarkPosList[0], (29, 0), lies outside the ground"},
      {Decode<SaveDataGroundOtherRuin>,
       TextWith<SaveDataGroundOtherRuin>("\"storedCurse\":0", "\"storedCurse\":-1"),
       "SaveDataGroundOtherRuin: storedCurse is -1"},
      {Decode<SaveDataGroundBlock>, "1,20007,99" + std::string(114'000, ','),
       "SaveDataGroundBlock: The cell (-27, 0): A block type is 99"},
  };
  for (const Case& test : cases) {
    EXPECT_THAT([&] { test.decode(test.text); },
                testing::ThrowsMessage<DataError>(HasSubstr(test.error)));
  }
}

// A long case list is read in parts on several threads: it must read as the reader in order does,
// faults and all.
TEST_F(SaveFormat, ALongCaseListReadsAsOneReadInOrder) {
  constexpr int kCases = 20'000;
  // Writes the records from one number up to, but not including, another. Neighbours differ, so a
  // part that is lost, doubled or out of place shows in the result: record 48 has cost 1 and grid
  // 48, record 49 has cost 2 and grid 0. The last argument is put inside each record, after its
  // final member.
  const auto list = [&](int from, int to, std::string_view record) {
    std::string text;
    for (int i = from; i < to; ++i) {
      text += i == from ? "" : ",";
      text +=
          fmt::format(R"({{"baseCost":{},"gridNums":[{},3],"favorite":false,)"
                      R"("bEnSts":{{"id":0,"lv":0}},"hasBEn":false,"bEnGrid":{{"x":0,"y":0}}{}}})",
                      1 + i % 6, i % 49, record);
    }
    return text;
  };
  const std::string head = R"({"GimloCaseInfoList":[)";
  const std::string cases = list(0, kCases, "");
  std::string badLate = cases;
  // The 12 covers the 11 characters of the name with its colon and the single digit after it; the
  // costs run from 1 to 6, so there is never a second digit. The number becomes a string, which
  // the reader refuses.
  badLate.replace(badLate.rfind(R"("baseCost":)"), 12, R"("baseCost":"1")");
  // The second list holds the last 5,000 records and must replace the 15,000 before it, not join
  // them. The note puts "},{" inside a string, where a search for the border between two records
  // would find a false one.
  const std::pair<std::string_view, std::string> texts[] = {
      {"whole", head + cases + "]}"},
      {"a wrong value near the end", head + badLate + "]}"},
      {"a second list, which wins", head + list(0, kCases * 3 / 4, "") +
                                        R"(],"GimloCaseInfoList":[)" +
                                        list(kCases * 3 / 4, kCases, "") + "]}"},
      {"a text that holds what parts are cut at",
       head + list(0, kCases, R"(,"note":"},{")") + "]}"},
      {"cut short", head + cases},
  };
  // Turns a success and a fault alike into a string, so the two readers can be compared in one
  // line, message included. After a fault the bag is not looked at, since it may be partly filled.
  const auto read = [](const auto& decode) -> std::string {
    SaveDataBagGimloCase bag;
    try {
      decode(bag);
    } catch (const DataError& error) {
      return error.what();
    }
    return fmt::format("{} cases: {}", bag.GimloCaseInfoList.size(), TextOf(bag));
  };
  for (const auto& [name, text] : texts) {
    SCOPED_TRACE(name);
    // The yardstick: the whole text is parsed first and then read field by field.
    const std::string inOrder = read([&](SaveDataBagGimloCase& bag) {
      SaveFields::Read(DataValue::Parse(text, SaveDataBagGimloCase::kName), bag);
    });
    EXPECT_EQ(read([&](SaveDataBagGimloCase& bag) { SaveDataConverter::ReadInto(text, bag); }),
              inOrder);
  }
}

// One second more than 2:59:59 carries through both seconds and minutes.
TEST_F(SaveFormat, TimesCarryOverAndShow) {
  PlayTime time{2, 59, 59};
  time.AddSec();
  EXPECT_EQ(time.GetTimeStr(), "3:00:00");

  // Counting on from a very large value must still leave a time that counts as set, unlike the one
  // in a new save.
  NormalReachTime longest(999'999'999);
  longest.AddCount();
  EXPECT_TRUE(longest.RecordSetted());
  EXPECT_FALSE(SaveDataGeneral().bestReachTime.RecordSetted());
  // The count is in hundredths of a second: 12,345 are 123.45 seconds, shown as 2, 03 and 45. The
  // argument 30 turns up in the text just before the hundredths.
  EXPECT_THAT(NormalReachTime(12'345).GetTimeStr(30), testing::ContainsRegex("^2.*03.*30.*45"));
}

}  // namespace
}  // namespace game
