/*
 * Small components for judging looks and motion by eye: pieces that burst and reassemble, a
 * wobbling button, a tiled block and a sheet of chips. They work on their own node or its
 * children, which the scene builder has to supply beforehand.
 */
#include "debug/prototypes/look_tests.hpp"

#include "core/data/amulet/ore_amulet_data.hpp"
#include "engine/base/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

void sealBallTest::ResetPos() {
  for (Node* piece : GetNode().Children()) {
    piece->Require<Body>().SetStatic(true);
    piece->SetPosition({0, 0}).SetRotation(0);
  }
}

void sealBallTest::Force() {
  RandomStream& random = Random::Cosmetic();
  for (Node* piece : GetNode().Children()) {
    Body& body = piece->Require<Body>().SetStatic(false);
    body.AddImpulse({random.Float(-1, 1), random.Float(1, 2)});
    body.AddTorque(random.Float(-200, 200));
  }
}

void filterButtonTest::SetSeq() {
  seq_.Kill();
  GetNode().SetRotation(0);
  // Zero would divide by zero below; the node then stays level, with no sequence running.
  if (animTime <= 0) return;
  seq_ = Sequence(*this).Wait(interval0);
  float from = 0;
  // With rotNum 3 and rotCount 4 the angles are -3, 3, -3 and 0. The last turn always ends level,
  // so the loop restarts without a jump. Each duration follows the distance travelled, here 3, 6,
  // 6 and 3 degrees, which keeps the pace even.
  for (int i = 0; i < rotCount; ++i) {
    const int side = i % 2 == 1 ? 1 : -1;
    const auto to = static_cast<float>(i == rotCount - 1 ? 0 : side * rotNum);
    seq_.Append(RotateTo(*this, to, std::abs(to - std::exchange(from, to)) / animTime).Linear());
  }
  seq_.Wait(interval1).Loops(kForever);
}

void blockLooksTest::OnValidate() {
  for (Node* block : GetNode().Children()) block->Require<SpriteRenderer>().SetSprite(blockSprite);
}

void debugTemp::OnFirstFrame() {
  for (int i = 0; i < kChipCount; ++i) {
    // Child 0 shows record 1, so the children must stand in record order and number at least
    // kChipCount.
    GetNode().Child(i).Require<Image>().SetSprite(OreAmuletDataList::Get(i + 1)->MiniChipSprite());
  }
}

}  // namespace game
