/*
 * Feeds arbitrary bytes through rich text parsing, shaping and layout, and stops the run when the
 * shaped text holds a bad index or a number that is not finite.
 */
#include "engine/text/rich_text.hpp"

#include "engine/text/text_layout.hpp"

namespace engine {
namespace {

constexpr float kFontSize = 40;

/// Whatever a label is given, it must be able to lay out.
void ParseAndLayOut(std::string_view text) {
  static const IconSheet& icons = *new IconSheet{"app/icon"};
  const ShapedText shaped(ParseRichText(text, kFontSize, icons));
  for (const TextItem& item : shaped.text.items) {
    // An index out of range makes at() throw, and nothing here catches it, so it ends the run just
    // as abort does.
    const SpanStyle& style = shaped.text.styles.at(item.style);
    if (item.IsIcon()) std::ignore = shaped.text.icons.at(item.icon);
    if (style.link >= 0) std::ignore = shaped.text.links.at(style.link);
    if (!std::isfinite(style.size) || !std::isfinite(style.alpha)) std::abort();
  }
  shaped.text.Plain();
  LayOutText(shaped, {.rect = {{0, 0}, {300, 200}}, .wrap = true, .minScale = 0.5f});
}

}  // namespace
}  // namespace engine

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ParseAndLayOut({reinterpret_cast<const char*>(data), size});
  return 0;
}
