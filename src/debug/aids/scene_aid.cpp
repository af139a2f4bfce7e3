/*
 * Rates every node by what is shown and keeps the best match.
 */
#include "debug/aids/scene_aid.hpp"

namespace game {

int ChooseAidTarget(const std::vector<const Node*>& nodes, const std::string& path) {
  int chosen = -1;
  int bestScore = -1;
  for (int i = 0; i < std::ssize(nodes); ++i) {
    // Node and parent count one each, so 2 beats 1 beats 0; on a tie the earlier node stays.
    const int score = nodes[i]->IsShown() + nodes[i]->Parent()->IsShown();
    if (score <= bestScore || nodes[i]->Path().find(path) == std::string::npos) continue;
    chosen = i;
    bestScore = score;
  }
  Log::Info(chosen >= 0 ? nodes[chosen]->Path() : "The scene holds none at that path");
  return chosen;
}

}  // namespace game
