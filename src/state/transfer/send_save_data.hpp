#pragma once

#include <string>

#include "state/transfer/hidden_opener.hpp"

namespace engine {
class TextInput;
}

namespace game {
class CustomButtonLongPress;
}

namespace game::SendSaveData {

/// Posts the whole game, as plain save texts, to the developers.
class sendSaveDataWindow : public Component {
 public:
  Ref<Node> startOb;
  Ref<Node> whileActionOb;
  Ref<Node> errorOb;
  Ref<Node> completeOb;
  Ref<Label> errorText;
  Ref<TextInput> passField;
  Ref<CustomButtonLongPress> actionButton;

  void Open();
  /// Also abandons a post that is under way.
  void Close() { GetNode().SetActive(false); }
  void OpenError(const std::string& str);

 protected:
  void OnFirstFrame() override;

 private:
  Routine SendData();
  void Show(const Node& state);
};

using sendSaveDataOpen = HiddenOpenerOf<sendSaveDataWindow>;

/// The developers' end: turns the texts of a received form back into save files.
class ConvertSendDataToBytes {
 public:
  /// Reads `<data folder>/<userID>/<class>.json` and writes `.../newData/<class>`. Throws for an
  /// id that is not a plain folder name, and at the first file that fails.
  static void Convert(const std::string& userID);
};

}  // namespace game::SendSaveData
