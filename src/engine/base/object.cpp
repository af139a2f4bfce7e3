#include "engine/base/object.hpp"

#include <vector>

namespace engine {
namespace {

struct SlotTable {
  std::vector<uint32_t> generations{1};  // Slot 0 never matches the null id.
  std::vector<uint32_t> free;
};

// Never destroyed, so that static objects may outlive everything else.
SlotTable& Slots() {
  static auto* table = new SlotTable;
  return *table;
}

constexpr uint32_t kNoSlots[] = {1};

}  // namespace

// Before the first object, only the null id can be asked about.
constinit const uint32_t* detail::slotGenerations = kNoSlots;

Object::Object() {
  SlotTable& slots = Slots();
  if (slots.free.empty()) {
    id_.slot = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(1);
    detail::slotGenerations = slots.generations.data();
  } else {
    id_.slot = slots.free.back();
    slots.free.pop_back();
  }
  id_.generation = slots.generations[id_.slot];
}

Object::~Object() {
  SlotTable& slots = Slots();
  ++slots.generations[id_.slot];
  slots.free.push_back(id_.slot);
}

}  // namespace engine
