/*
 * Builds the decorations and buttons that the events' windows have in common. Both confetti
 * effects are a conductor, an emitter without particles, with one real emitter per colour below
 * it, so callers play and stop a single object. The buttons are laid out here in their folded
 * state, which Unfold later undoes.
 */
#include "core/kit/buttons.hpp"
#include "core/kit/surfaces.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/ui/key_binding.hpp"
#include "player/events/event_scenes.hpp"

namespace game::event_kit {
namespace {

using namespace kit;

constexpr float kRibbonHeight = 96;
constexpr std::array kConfettiColors{kGold, Color::Hex(0xf0605a), Color::Hex(0x6fd66a),
                                     Color::Hex(0xb583f5), kWhite};

/// One emitter for each colour.
void AddConfetti(Node& parent, const Place& place, ParticleSettings settings) {
  // The settings come in by value, so the changes here stay out of the caller's copy, which
  // Poppers uses a second time.
  settings.sprites = {Sprite::Load("fx/confetti"), Sprite::Load("fx/confetti"),
                      Sprite::Load("fx/star")};
  settings.size = {26, 46};
  settings.rotation = {0, 360};
  settings.spin = {-360, 360};
  for (const Color color : kConfettiColors) {
    settings.color = color;
    Box(parent, "flakes", place).Add<ParticleEmitter>(settings).raycastTarget = false;
  }
}

/// An emitter with no particles of its own, which plays and stops those below it.
ParticleEmitter& AddConductor(Node& parent, std::string name) {
  auto& conductor = Box(parent, std::move(name)).Add<ParticleEmitter>();
  conductor.raycastTarget = false;
  return conductor;
}

}  // namespace

LocString Say(std::string entry) { return LocString("OtherWindow", std::move(entry)); }

Label& Ribbon(Node& parent, LocString heading, float y, float width, float scale) {
  // The plate is scaled after it is laid out, so the width is divided first: 600 at a scale of 1.5
  // is laid out as 400 and shows as 600. The height is not divided and does grow with the scale.
  // Half of it is taken from y to get from the middle to the top edge: a y of 100 gives 52.
  const Place place = Top(0, y - kRibbonHeight / 2, width / scale, kRibbonHeight);
  Node& ribbon = Plate(parent, "ribbon", place, "ui/ribbon").GetNode().SetScale(scale);
  return Text(ribbon, "heading", Fill(52, 6, 52, 26), std::move(heading), kOutlined.Size(48));
}

Node& Rays(Node& parent, const Place& place, Color color) {
  Node& rays = Picture(parent, "rays", place, "fx/rays").SetColor(color).GetNode();
  // One turn takes 24 seconds. The linear pace hides the seam between one turn and the next.
  SpinTo(rays, -360, 24).Linear().Loops(kForever);
  return rays;
}

ParticleEmitter& Poppers(Node& parent) {
  ParticleEmitter& poppers = AddConductor(parent, "poppers");
  // The counts are for one emitter. With five colours, a corner throws 60 flakes at once and 40
  // more a quarter of a second later. Nothing loops, so each burst needs a new Play.
  ParticleSettings settings{.bursts = {{0, 12}, {0.25f, 8}},
                            .lifetime = {2, 3.2f},
                            .speed = {1400, 4400},
                            .direction = 76,
                            .spread = 36,
                            .gravity = {0, -700},
                            .drag = 1.9f};
  AddConfetti(poppers.GetNode(), BottomLeft(0, 200, 0, 0), settings);
  // Mirrors the angle about the vertical for the right corner: 76 degrees leans right, 104 leans
  // left by as much.
  settings.direction = 180 - settings.direction;
  AddConfetti(poppers.GetNode(), BottomRight(0, 200, 0, 0), settings);
  return poppers;
}

ParticleEmitter& ConfettiRain(Node& parent) {
  ParticleEmitter& rain = AddConductor(parent, "confetti");
  // The negative offset puts the source above the top edge, and -90 degrees points down. Three
  // flakes a second in each of five colours make 15 a second.
  AddConfetti(rain.GetNode(), Top(0, -160, 0, 0),
              {.loop = true,
               .rate = 3,
               .box = {1100, 60},
               .lifetime = {4, 6},
               .speed = {280, 460},
               .direction = -90,
               .spread = 30});
  return rain;
}

CustomButton& CloseButton(Node& parent, LocString caption) {
  CustomButton& button =
      Button(parent, "close", BottomRight(60, 40, 730, 150), {.text = std::move(caption)});
  FoldAway(button.GetNode());
  button.GetNode().Add<KeyBinding>(Key::Enter, Key::Escape);
  return button;
}

// Has the same bottom margin and height as the close button, so that the two line up.
Place SharePlace() { return BottomLeft(60, 40, 200, 150); }

// Only the height is folded, because Unfold tweens only the height; a width of 0 would never come
// back.
Node& FoldAway(Node& button) { return button.SetActive(false).SetScale({1, 0}); }

void Signature(Node& picture) {
  Node& line = Box(picture, "signature", Bottom(0, 40, 440, 72));
  // The icon is 72 wide and the name starts at 84, which leaves a gap of 12.
  Picture(line, "icon", Left(0, 0, 72, 72), "app/icon");
  Text(line, "name", Fill(84, 0, 0, 0), LocString("TwitterShare", "AppName"),
       kHeading.Size(50).Tint(kWood));
}

}  // namespace game::event_kit
