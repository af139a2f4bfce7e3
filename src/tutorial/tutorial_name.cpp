/*
 * Gives tutorial names as text and checks the enum's length against kTutorialNameCount at compile
 * time.
 */
#include "tutorial/tutorial_name.hpp"

#include "core/util/enum_method.hpp"

namespace game {

static_assert(EnumMethod::GetEnumLength<TutorialName>() == kTutorialNameCount);

std::string_view ToString(TutorialName name) { return EnumMethod::Name(name); }

}  // namespace game
