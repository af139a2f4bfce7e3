#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/text/text_variables.hpp"
#include "engine/text/label.hpp"
#include "engine/text/rich_text.hpp"
#include "support/scene_test.hpp"

namespace game {

/// The check of all that ships: tables, texts, and the names that the code uses for them.
class ContentTest : public SceneTest {
 protected:
  ContentTest() {
    RegisterTextVariables();
    for (int i = 0; i < 64; ++i) anyIcon_.Add(Sprite::White());
  }

  /// Fails on a tag or a placeholder that would be printed, and on a letter that the fonts lack.
  void ExpectReadable(std::string_view richText, const std::string& where) const {
    const RichText text = ParseRichText(richText, 40, anyIcon_);
    const bool readable = std::ranges::all_of(text.items, [](const TextItem& item) {
      return item.IsIcon() || item.code == '\n' ||
             (item.code != '<' && item.code != '{' && Label::CanDraw(item.code));
    });
    EXPECT_TRUE(readable) << where << ": " << text.Plain();
  }

 private:
  IconSheet anyIcon_;
};

}  // namespace game
