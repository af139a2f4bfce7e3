/*
 * Implements the variables that texts name, and the run-local registry of global ones. Changes
 * travel as revision stamps, not as calls to labels.
 */
#include "engine/locale/text_variable.hpp"

#include <fmt/format.h>

#include <map>

#include "engine/base/run.hpp"
#include "engine/locale/revision.hpp"

namespace engine {
namespace {

struct Globals {
  std::map<std::string, std::shared_ptr<TextVariable>, std::less<>> byName;
};

}  // namespace

std::shared_ptr<TextVariable> TextVariable::Member(std::string_view) const { return nullptr; }

void TextVariable::NotifyChanged() {
  revision_ = NextTextRevision();
  // Any text may name a global variable, so its change has to count for all of them.
  if (global_) MarkAllTextsChanged();
}

template <class T>
std::string ValueVariable<T>::Resolve() const {
  return fmt::format("{}", value_);
}

// Resolve is defined only in this file, so a ValueVariable of a further type needs its own line
// here.
template class ValueVariable<int32_t>;
template class ValueVariable<float>;
template class ValueVariable<std::string>;

void GlobalVariables::Register(std::string name, std::shared_ptr<TextVariable> variable) {
  variable->global_ = true;
  RunLocal<Globals>().byName[std::move(name)] = std::move(variable);
  MarkAllTextsChanged();
}

std::shared_ptr<TextVariable> GlobalVariables::Find(std::string_view name) {
  const auto& globals = RunLocal<Globals>().byName;
  const auto found = globals.find(name);
  return found != globals.end() ? found->second : nullptr;
}

}  // namespace engine
