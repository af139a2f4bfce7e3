#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class Slider;
struct PointerEvent;
}  // namespace engine

// These share the map page's node with `mapCreate`.

namespace game {

class CustomButton;

/// The zoom slider; its value is saved with the settings.
class mapScale : public Component {
 public:
  Ref<Slider> scaleSlider;
  /// The map's parent, in the middle of the view.
  Ref<Node> scaleRTM;

  float Scale() const { return scaleRTM->Scale().x; }
  void InitSet();
  void SetScale(float scale);
};

/// Lets a finger drag the map.
class mapMove : public Component {
 public:
  Ref<Node> mapRTM;
  Ref<Node> dragArea;
  float moveForce = 1;

  void InitSet();
  /// Brings the cell (-x, -y), or the nearest one of the ground, to the middle of the view.
  void MoveMap(Vec2 position);
  void MoveToPlayer();

 private:
  void OnDragMap(const PointerEvent& event);
};

/// The button that marks the player's cell, or removes a mark near it.
class mapMarkSetter : public Component {
 public:
  Ref<CustomButton> actionButton;
  Ref<Label> buttonLocStrEvent;
  AudioClip setMarkSound;
  AudioClip deleteMarkSound;

  void InitSet();
  void UpdateButton();

 private:
  void OnClick();
};

class mapDepthMeter : public Component {
 public:
  Ref<Label> currentValText;
  Ref<Label> maxValText;

  void UpdateDisplay();
};

}  // namespace game
