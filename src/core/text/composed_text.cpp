/*
 * Wraps a function in a text variable and passes it as Value to a fixed entry, so that resolving
 * the text runs the function.
 */
#include "core/text/composed_text.hpp"

#include "engine/locale/text_variable.hpp"

namespace game {
namespace {

class ComposedVariable final : public TextVariable {
 public:
  explicit ComposedVariable(std::function<std::string()> compose) : compose_(std::move(compose)) {}

  // Nothing is cached, so the function runs again on each call.
  std::string Resolve() const override { return compose_(); }

 private:
  std::function<std::string()> compose_;
};

}  // namespace

LocString ComposedText(std::function<std::string()> compose) {
  return LocString("Common", "AnyValue")
      .With("Value", std::make_shared<ComposedVariable>(std::move(compose)));
}

}  // namespace game
