#include "engine/storage/json_document.hpp"

#include <fmt/format.h>

#include "engine/storage/data_value.hpp"

namespace engine {
namespace {

constexpr uint32_t kMostItemsCounted = 0xFFFFFF;
/// Some editors begin a text with it; it is no part of the JSON.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

JsonDocument::JsonDocument(std::string_view text, std::string_view sourceName) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  simdjson::dom::element root;
  if (const simdjson::error_code error = parser_.parse(text.data(), text.size()).get(root)) {
    // The parser's message describes the fault without quoting the text, which may hold a secret.
    throw DataError(
        fmt::format("{}: the text is not JSON: {}", sourceName, simdjson::error_message(error)));
  }
}

uint32_t JsonDocument::Count(Node parent) const {
  const auto counted = static_cast<uint32_t>((Word(parent) >> 32) & kMostItemsCounted);
  if (counted < kMostItemsCounted) return counted;
  // So many that the parser stopped counting: walk them.
  const Node end = static_cast<uint32_t>(Word(parent)) - 1;
  uint32_t count = 0;
  for (Node child = First(parent); child < end; child = Next(child)) ++count;
  return Type(parent) == '{' ? count / 2 : count;
}

std::optional<JsonDocument::Node> JsonDocument::Find(Node object, std::string_view key) const {
  std::optional<Node> found;
  Node member = First(object);
  for (uint32_t i = Count(object); i > 0; --i, member = Next(member + 1)) {
    if (Text(member) == key) found = member + 1;
  }
  return found;
}

}  // namespace engine
