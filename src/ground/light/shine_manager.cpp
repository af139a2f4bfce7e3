#include "ground/light/shine_manager.hpp"

namespace game {
namespace {

int ShineTotemCopies() { return 0; }

}  // namespace

void shineManager::AddShine(IShine& shine) {
  shines_.push_back(&shine);
  const int copies = ShineTotemCopies();
  shine.SetShine(copies > 0, copies);
}

void shineManager::RemoveShine(IShine& shine) { std::erase(shines_, &shine); }

void shineManager::SetAllShine() {
  const int copies = ShineTotemCopies();
  for (IShine* shine : shines_) shine->SetShine(copies > 0, copies);
}

}  // namespace game
