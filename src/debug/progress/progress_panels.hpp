#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game.hpp"

namespace engine {
class Button;
class TextInput;
}  // namespace engine

namespace game {

// Panels that rewrite the saved progress. An id that names no record stands for all of them.

/// Holds the panels under its child 0.
class oreTreeDebugWindow final : public Component {
 public:
  Ref<Button> switchButton;
  Ref<Button> backGroundButton;
  Ref<Button> oretreelockButton;
  Ref<Button> warpButton;
  Ref<Image> img;

  void OnFirstFrame() override;
};

/// Sets one ore's entry, or every entry, of a saved list.
class OreValuePanel : public Component {
 public:
  Ref<TextInput> idInputField;
  Ref<TextInput> valueInputField;
  Ref<Button> button;
  Ref<Label> text;

  void SetText();
  void SetValue();

  void OnFirstFrame() override;

 protected:
  virtual std::vector<int>& Values() const = 0;
  virtual std::string Describe(const std::string& name, int value) const = 0;
  virtual bool Accepts(int /*value*/) const { return true; }
};

class oreTreeDebugBless final : public OreValuePanel {
 protected:
  std::vector<int>& Values() const override;
  std::string Describe(const std::string& name, int value) const override;
  /// A save with a negative level would not load.
  bool Accepts(int value) const override { return value >= 0; }
};

/// Writes the counts past the bag: no cap, and no event.
class oreTreeDebugOre final : public OreValuePanel {
 protected:
  std::vector<int>& Values() const override;
  std::string Describe(const std::string& name, int value) const override;
};

/// Adds random ore tree cases, and deletes the oldest.
class oreTreeCaseDebug final : public Component {
 public:
  Ref<Label> countText;
  Ref<Button> addButton;
  Ref<Button> deleteButton;
  Ref<TextInput> countInput;

  std::optional<int> Count() const;

  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void AddCases();
  void DeleteCases();
};

/// Marks one record of a table, or all, as met or not met.
class UnlockPanel : public Component {
 public:
  Ref<TextInput> idInputField;
  Ref<Label> nametext;
  Ref<Button> trueButton;
  Ref<Button> falseButton;

  void OnFirstFrame() override;

 protected:
  virtual int RecordCount() const = 0;
  virtual std::string NameOf(int id) const = 0;
  virtual void Mark(int id, bool met) const = 0;

 private:
  bool IsRecord(int id) const { return id >= 0 && id < RecordCount(); }
  void ShowName();
  void Apply(bool met);
};

class oreTreeCaseUnlockEnchant final : public UnlockPanel {
 protected:
  int RecordCount() const override;
  std::string NameOf(int id) const override;
  void Mark(int id, bool met) const override;
};

class oreTreeCaseUnlockTotem final : public UnlockPanel {
 protected:
  int RecordCount() const override;
  std::string NameOf(int id) const override;
  void Mark(int id, bool met) const override;
};

}  // namespace game
