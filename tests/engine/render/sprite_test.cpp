/*
 * Writes small SVG pictures, runs the bake program on their folder and reads back the sprite pack.
 * Art, pack and error output lie under the host's data path, and a test bakes into the same pack
 * repeatedly. One test follows pictures that stay, change and vanish; the other checks that
 * messages name what is missing or malformed.
 */
#include <gmock/gmock.h>

#include "engine/render/backend/sprite_pack.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/assets.hpp"
#include "engine/storage/files.hpp"
#include "render_test.hpp"

namespace engine {
namespace {

class SpriteTest : public RenderTest {
 protected:
  /// Writes a 40 x 20 picture whose lower half is half-transparent `color`.
  void WriteArt(const std::string& name, const std::string& color,
                const std::string& attributes = "") {
    Files::CreateFolder(art + "/things");
    Files::Replace(
        art + "/things/" + name + ".svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20' " +
            attributes + "><rect y='10' width='40' height='10' opacity='0.5' fill='" + color +
            "'/></svg>");
  }

  // Runs the program through the shell, with its error output kept in `errors` for the test to
  // read. True if it ended with status 0.
  bool Bake() {
    const std::string command =
        "'" + Assets::ProgramFolder() + "/bake' '" + art + "' '" + pack + "' 2>'" + errors + "'";
    return std::system(command.c_str()) == 0;
  }

  const std::string art = host.DataPath() + "/art";
  const std::string pack = host.DataPath() + "/sprites.pack";
  const std::string errors = host.DataPath() + "/errors";
};

TEST_F(SpriteTest, BakingKeepsThePackInStepWithTheArt) {
  WriteArt("kept", "red", "data-slice='1 2 3 4' data-pivot='0.5 0' data-scale='0.5'");
  WriteArt("changed", "red");
  WriteArt("removed", "red");
  // The first bake makes the pack; the two after it must pick up a changed picture and a removed
  // one, with `kept` left as it was.
  ASSERT_TRUE(Bake());
  WriteArt("changed", "blue");
  ASSERT_TRUE(Bake());
  Files::Remove(art + "/things/removed.svg");
  ASSERT_TRUE(Bake());

  const SpriteTable sprites = ReadSpritePack(pack);
  EXPECT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites.at("things/changed").GetTexture().Read().Get(0, 0).ToHex(), kBlue.ToHex());
  const Sprite kept = sprites.at("things/kept");
  EXPECT_EQ(kept.Size(), Vec2(40, 20));
  EXPECT_EQ(kept.Pivot(), Vec2(0.5f, 0));
  EXPECT_EQ(kept.Borders(), (Slice{1, 2, 3, 4}));
  // A data-scale of 0.5 halves the texture, from 40 to 20, while the sprite's size stays 40 x 20.
  EXPECT_EQ(kept.GetTexture().Width(), 20);
  AddImage(*overlay, {{0, 0}, {40, 20}}, kWhite, kept);
  ExpectScreen({{"lower half", {20, 2}, kRed * 0.5f}, {"upper half", {20, 18}, kBlack}});
}

TEST_F(SpriteTest, WhatIsMissingOrMalformedIsNamed) {
  EXPECT_FALSE(Sprite::Load("things/unheard_of"));
  ExpectLogged("things/unheard_of");

  WriteArt("odd", "red", "data-slice='1 2'");
  EXPECT_FALSE(Bake());
  EXPECT_THAT(Files::Read(errors), testing::HasSubstr("odd.svg: error: data-slice"));

  const auto namesThePack = testing::ThrowsMessage<AssetError>(testing::HasSubstr(pack));
  EXPECT_THAT([&] { ReadSpritePack(pack); }, namesThePack);
  WriteArt("odd", "red");
  ASSERT_TRUE(Bake());
  const std::string whole = Files::Read(pack);
  // With its last byte gone, the pack may fail on opening or when the picture is read, so the
  // check spans both.
  Files::Replace(pack, whole.substr(0, whole.size() - 1));
  EXPECT_THAT([&] { ReadSpritePack(pack).at("things/odd").GetTexture().Read(); }, namesThePack);
}

}  // namespace
}  // namespace engine
