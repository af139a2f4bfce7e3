#pragma once

#include <gmock/gmock.h>

#include "engine/host/test_host.hpp"
#include "engine/storage/files.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/save_data_converter.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/get_warning.hpp"
#include "state/startup/startup_scene.hpp"
#include "support/scene_test.hpp"

namespace game {

/// A data folder, and a scene of nothing but start-up.
class SaveTest : public SceneTest {
 protected:
  /// Creates the scene, which loads the saves. No frame has run yet.
  void Launch() {
    host_.Start([this](Node& root) {
      GameManager& manager = BuildStartup(root);
      manager.readRunBag = [this] { return runBag_; };
      manager.playerGetDigResult = [this](const RunBag& bag) { shown_ = bag; };
    });
  }
  /// Launches, and runs until what the last launch left has been credited.
  void Boot() {
    Launch();
    host_.Step(2);
  }

  static SaveDataBag& Bag() { return *SaveManager::saveDataBag; }
  static SaveDataGeneral& General() { return *SaveManager::saveDataGeneral; }
  static std::string TextOf(const SaveData& data) {
    return SaveDataConverter::FromClassToStr(data);
  }

  template <class T>
  static T OnDisk() {
    return SaveManager::LoadFile<T>(SaveManager::GetFileName(T::kName));
  }
  template <class T>
  static void PutText(std::string_view text) {
    Files::Replace(SaveManager::GetFileName(T::kName), CryptoManager::Encrypt(text));
  }

  /// The BackUp, OnLoad and NoData counters.
  static std::array<int, 3> Fallbacks() {
    using enum getWarning::SaveErrorType;
    return {getWarning::GetSaveErrorValue(BackUp), getWarning::GetSaveErrorValue(OnLoad),
            getWarning::GetSaveErrorValue(NoData)};
  }

  RunBag runBag_;
  RunBag shown_;
  TestHost host_;
};

}  // namespace game
