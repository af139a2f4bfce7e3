#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/gui/gui_component.hpp"

namespace game {

namespace ForDebug {

/// Gives the plain button of its node something to do.
class debugButtonBase : public Component {
 public:
  void OnFirstFrame() override;
  virtual void ButtonMethod() = 0;
};

/// A button that grants one random item, and `getCount` of them from the developer panel.
class debugGetButtonBase : public debugButtonBase {
 public:
  int getCount = 1;

  void ButtonMethod() override { GetMethod(); }
  void GetCount();
  virtual void GetMethod() = 0;
};

class getCoin final : public debugButtonBase {
 public:
  void ButtonMethod() override;
};

class getOre final : public debugButtonBase {
 public:
  void ButtonMethod() override;
};

class getGimlo final : public debugGetButtonBase {
 public:
  void GetMethod() override;
};

class getGimloCase final : public debugGetButtonBase {
 public:
  void GetMethod() override;
};

class getHaniwa final : public debugGetButtonBase {
 public:
  void GetMethod() override;
};

/// Shows or hides all of `objs`, going by the first.
class objsOnOffButton final : public debugButtonBase {
 public:
  std::vector<Ref<Node>> objs;

  void ButtonMethod() override;
};

/// Steps the time scale from 1 to 10 and round again; child 0 shows it.
class SpeedChangeDebug final : public debugButtonBase {
 public:
  void ButtonMethod() override;

 private:
  int speed_ = 1;
};

/// Lets a synchronous save overtake an asynchronous one.
class asyncSaveButtonDebug final : public debugButtonBase {
 public:
  void ButtonMethod() override;
};

/// Asks for the store review once, and from then on tells whether the save has noted it.
class reviewTest final : public debugButtonBase {
 public:
  void ButtonMethod() override;

 private:
  bool first_ = true;
};

class deactiveWhenStart final : public Component {
 public:
  void OnFirstFrame() override { GetNode().SetActive(false); }
};

}  // namespace ForDebug

/// Two buttons for the time scale.
class DebugGUI final : public GuiComponent {
 protected:
  void OnGui(Gui& gui) override;
};

}  // namespace game
