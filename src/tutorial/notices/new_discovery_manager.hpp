#pragma once

#include "core/scene/scene_entity.hpp"
#include "tutorial/notices/notice_frame.hpp"

namespace game {

class EnchantData;
class OreData;
class newDiscoveryEnchant;
class newDiscoveryOre;

/// Announces the first ore of a kind and the first use of an enchant. The caller has counted it.
class NewDiscoveryManager : public SceneEntity<NewDiscoveryManager>, public NoticeFrame {
 public:
  struct DiscoveryAnimInfo {
    /// An index of the ore list or of the enchant list.
    int dataID = 0;
    bool isOre = false;
  };

  void PlayDiscovery(int dataID, bool isOre);

  /// For the notice queue, when the discovery's turn has come.
  void RealPlayDiscovery(DiscoveryAnimInfo info);
  void Open(const OreData& oreData);
  void Open(const EnchantData& enchantData);

  // Development aids.

  /// Opens the window on a random ore, past the queue.
  void TestOre();
  /// Queues the discovery of `enchantData`.
  void TestEnchant();

  Ref<game::newDiscoveryOre> newDiscoveryOre;
  Ref<game::newDiscoveryEnchant> newDiscoveryEnchant;
  Ref<Node> titleOre;
  Ref<Node> titleEncha;
  const EnchantData* enchantData = nullptr;

 private:
  Routine OpenWindow(Ref<Node> titleOb);
};

}  // namespace game
