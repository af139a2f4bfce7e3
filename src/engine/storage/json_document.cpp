#include "engine/storage/json_document.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/storage/data_value.hpp"
#include "engine/storage/json_fault.hpp"

namespace engine {
namespace {

constexpr uint32_t kMostItemsCounted = 0xFFFFFF;
/// Some editors begin a text with it; it is no part of the JSON.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// A whole number written as JSON writes one, beyond both int64 and uint64.
bool IsWiderThan64Bits(std::string_view word) {
  const std::string_view digits = word.starts_with('-') ? word.substr(1) : word;
  if (digits.empty() || digits.front() == '0' ||
      !std::ranges::all_of(digits, [](char letter) { return letter >= '0' && letter <= '9'; })) {
    return false;
  }
  const char* const end = word.data() + word.size();
  if (word.starts_with('-')) {
    int64_t value = 0;
    return std::from_chars(word.data(), end, value).ec == std::errc::result_out_of_range;
  }
  uint64_t value = 0;
  return std::from_chars(word.data(), end, value).ec == std::errc::result_out_of_range;
}

/// The parser refuses a whole number that 64 bits cannot hold, but reads it as a real once it has
/// a fraction; saves and tables have always read such a number as a real. This gives the text with
/// ".0" after each one, which changes neither where a number stands nor whether the text is JSON;
/// or nothing if the text has none.
std::optional<std::string> WithWideWholesAsReals(std::string_view text) {
  std::string widened;
  size_t copied = 0;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '"') {
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
      }
      ++at;
    } else if (EndsAJsonWord(text[at])) {
      ++at;
    } else {
      const size_t start = at;
      while (at < text.size() && !EndsAJsonWord(text[at])) ++at;
      if (IsWiderThan64Bits(text.substr(start, at - start))) {
        widened.append(text.substr(copied, at - copied)).append(".0");
        copied = at;
      }
    }
  }
  if (copied == 0) return std::nullopt;
  return widened.append(text.substr(copied));
}

}  // namespace

JsonDocument::JsonDocument(std::string_view text, std::string_view sourceName) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  simdjson::dom::element root;
  simdjson::error_code error = parser_.parse(text.data(), text.size()).get(root);
  if (error == simdjson::NUMBER_ERROR) {
    if (const std::optional<std::string> widened = WithWideWholesAsReals(text)) {
      error = parser_.parse(widened->data(), widened->size()).get(root);
    }
  }
  if (error) {
    // Only a refused text is read again, to tell where it goes wrong. Neither message quotes the
    // text, which may hold a secret.
    if (const std::optional<JsonFault> fault = FindJsonFault(text)) {
      throw DataError(fmt::format("{}: the text is not JSON: line {}, column {}: {}", sourceName,
                                  fault->line, fault->column, fault->problem));
    }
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
