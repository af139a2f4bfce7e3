#pragma once

#include <optional>
#include <string>

#include "core/game.hpp"
#include "engine/base/run.hpp"

namespace game {

// Each tries one service, on its first frame unless it has a button, and logs what it finds.

/// Copies `path` to `pathSub`.
class saveTest final : public Component {
 public:
  static std::string path();
  static std::string pathSub();

  void OnFirstFrame() override;
};

/// Shows what becomes of a missing nested record in JSON: it is written with its defaults.
class jsonTest final : public Component {
 public:
  struct SubClass {
    int test = 0;
  };
  struct SaveClass {
    std::optional<SubClass> subClass;
  };

  void OnFirstFrame() override;
};

/// Shows what the save reader makes of an empty text.
class decryptorDebug final : public Component {
 public:
  void OnFirstFrame() override;
};

/// Decrypts a file of the bag into "jsonFile_SaveDataBag.json" in the data folder.
class debugByteToJson final : public Component {
 public:
  /// The name of the encrypted file in the data folder.
  std::string textAsset = "SaveDataBag";

  void Create();
};

/// Tells whether the cloud knows a device-move code. What it stores there names an account, and is
/// kept out of the log.
class cloudReadTest final : public Component {
 public:
  static inline RunStatic<std::string> code;

  void OnFirstFrame() override;
};

}  // namespace game
