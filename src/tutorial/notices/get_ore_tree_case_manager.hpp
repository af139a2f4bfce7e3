#pragma once

#include "core/scene/scene_entity.hpp"
#include "state/items/item_fwd.hpp"
#include "tutorial/notices/notice_frame.hpp"

namespace game {

class CaseView;
class infoFavComponent;

/// Takes a found ore tree case into the inventory and presents it.
class GetOreTreeCaseManager : public SceneEntity<GetOreTreeCaseManager>, public NoticeFrame {
 public:
  struct GetOreTreeCaseAnimInfo {
    OreTreeCasePtr caseInfo;
  };

  /// The case is in the inventory at once; its window takes its turn among the notices.
  void PlayGetOreTreeCase(OreTreeCasePtr caseInfo);

  /// For the notice queue, when the case's turn has come.
  void RealPlayGetOreTreeCase(OreTreeCasePtr caseInfo);

  /// Plays the short pop-up that the player may choose in place of the window.
  Action getVesselShortDisplay;
  Ref<CaseView> caseImg;
  Ref<infoFavComponent> getOreTreeCaseWindowFav;

 private:
  Routine OpenWindow(OreTreeCasePtr caseInfo);
};

}  // namespace game
