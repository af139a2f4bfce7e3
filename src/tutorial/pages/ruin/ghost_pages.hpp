#pragma once

#include <array>

#include "tutorial/pages/parts/ghost_parts.hpp"
#include "tutorial/pages/window_base.hpp"

namespace game::TutorialContents {

/// Two ghosts in turn fly into what they open.
class ghost1 : public windowBase {
 public:
  std::array<Ref<ghost1Parts>, 2> ghost1PartsList;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;
};

/// The still page on what a ghost's rank is worth.
class ghostRank1 : public windowBase {};

}  // namespace game::TutorialContents
