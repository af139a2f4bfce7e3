#include "engine/storage/json_fault.hpp"

#include <fmt/format.h>
#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace engine {
namespace {

/// The parser refuses the object or array that makes this many open at once, counting only those
/// that hold something.
constexpr size_t kMostOpen = simdjson::DEFAULT_MAX_DEPTH;
/// Larger than the place of any digit in a text that the parser takes: an exponent beyond it need
/// not be read exactly.
constexpr int64_t kLargestExponent = int64_t{1} << 40;

struct Place {
  uint32_t line = 1;
  uint32_t column = 1;
};

bool IsBlank(char letter) {
  return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

/// The marks that a fault's words may name: outside a string they are the text's structure, never
/// a part of a value.
bool IsPunctuation(char letter) {
  return EndsAJsonWord(letter) && !IsBlank(letter) && letter != '"';
}

int HexDigit(char letter) {
  if (IsDigit(letter)) return letter - '0';
  if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
  if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
  return -1;
}

/// The four hex digits at the start of `text` as a number, or -1.
int HexQuad(std::string_view text) {
  if (text.size() < 4) return -1;
  int value = 0;
  for (const char letter : text.substr(0, 4)) {
    const int digit = HexDigit(letter);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

/// The length of the UTF-8 character that starts `text` with a byte of 0x80 or more, or 0 if the
/// bytes are not one: an overlong form, a surrogate and anything past U+10FFFF are not.
size_t Utf8Length(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  uint8_t lowest = 0x80;
  uint8_t highest = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) lowest = 0xA0;
    if (lead == 0xED) highest = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lowest = 0x90;
    if (lead == 0xF4) highest = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < lowest || byte(1) > highest) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

/// Whether the word is a number as JSON writes one.
bool IsNumber(std::string_view word) {
  size_t at = word.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const size_t start = at;
    while (at < word.size() && IsDigit(word[at])) ++at;
    return at - start;
  };
  if (at == word.size()) return false;
  if (word[at] == '0') {
    ++at;
  } else if (digits() == 0) {
    return false;
  }
  if (at < word.size() && word[at] == '.') {
    ++at;
    if (digits() == 0) return false;
  }
  if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
    ++at;
    if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
    if (digits() == 0) return false;
  }
  return at == word.size();
}

/// Whether a number, written as JSON writes one, is too large for a double. One too small for it
/// reads as 0, as the parser reads it.
bool IsBeyondADouble(std::string_view number) {
  double value = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec !=
      std::errc::result_out_of_range) {
    return false;
  }
  // Out of range one way or the other: the power of ten of its first digit tells which.
  const size_t start = number.starts_with('-') ? 1 : 0;
  const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
  const std::string_view digits = number.substr(start, exponentAt - start);
  const size_t point = std::min(digits.find('.'), digits.size());
  const size_t first = digits.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;
  const int64_t power = first < point ? static_cast<int64_t>(point - first - 1)
                                      : -static_cast<int64_t>(first - point);
  int64_t exponent = 0;
  size_t at = exponentAt + 1;
  const bool negative = at < number.size() && number[at] == '-';
  if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
  for (; at < number.size(); ++at) {
    exponent = std::min(exponent * 10 + (number[at] - '0'), kLargestExponent);
  }
  return power + (negative ? -exponent : exponent) >= 0;
}

/// Reads the text as the parser does, token by token, and stops at the first fault. It keeps the
/// open objects and arrays on a list of its own, so any nesting is safe.
class FaultFinder {
 public:
  explicit FaultFinder(std::string_view text) : text_(text) {}

  std::optional<JsonFault> Run() {
    SkipBlanks();
    if (AtEnd()) {
      Fail(at_, text_.empty() ? "the text is empty" : "the text holds nothing but blank space");
      return fault_;
    }
    for (;;) {
      bool opened = false;
      if (!Value(opened)) return fault_;
      if (opened) continue;
      bool ended = false;
      if (!AfterValue(ended)) return fault_;
      if (ended) return std::nullopt;
    }
  }

 private:
  struct Open {
    char closer;
    size_t at;
  };

  bool AtEnd() const { return at_ >= text_.size(); }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[at_])) ++at_;
  }

  Place PlaceOf(size_t offset) const {
    Place place;
    for (size_t i = 0; i < offset; ++i) {
      // A line ends with a line feed, a carriage return, or both in that order.
      const bool crThenLf = text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n';
      if (text_[i] == '\n' || (text_[i] == '\r' && !crThenLf)) {
        ++place.line;
        place.column = 1;
      } else if ((static_cast<uint8_t>(text_[i]) & 0xC0) != 0x80) {
        ++place.column;
      }
    }
    return place;
  }

  bool Fail(size_t offset, std::string problem) {
    const Place place = PlaceOf(offset);
    fault_ = JsonFault{place.line, place.column, std::move(problem)};
    return false;
  }

  /// What is wanted here, and what stands here instead if it is a mark that may be named.
  bool FailExpecting(std::string_view wanted) {
    const char found = text_[at_];
    if (!IsPunctuation(found)) return Fail(at_, fmt::format("expected {}", wanted));
    return Fail(at_, fmt::format("expected {}, not '{}'", wanted, found));
  }

  bool FailUnclosed() {
    const Open& open = open_.back();
    const Place place = PlaceOf(open.at);
    return Fail(at_,
                fmt::format("the text ends before the {} that opens at line {}, column {} is "
                            "closed",
                            open.closer == '}' ? "object" : "array", place.line, place.column));
  }

  /// Reads a value. An object or an array that holds something is left open, and `opened` set;
  /// an object's first name and colon are read with it.
  bool Value(bool& opened) {
    SkipBlanks();
    if (AtEnd()) return FailUnclosed();
    const size_t start = at_;
    const char letter = text_[at_];
    if (letter == '{' || letter == '[') {
      const char closer = letter == '{' ? '}' : ']';
      ++at_;
      SkipBlanks();
      if (!AtEnd() && text_[at_] == closer) {
        ++at_;
        return true;
      }
      open_.push_back({closer, start});
      if (open_.size() >= kMostOpen) {
        return Fail(start, fmt::format("objects and arrays nest more than {} deep", kMostOpen - 1));
      }
      opened = true;
      return letter == '[' || Name();
    }
    if (letter == '"') return String();
    if (letter != 't' && letter != 'f' && letter != 'n' && letter != '-' && !IsDigit(letter)) {
      return FailExpecting("a value");
    }
    while (!AtEnd() && !EndsAJsonWord(text_[at_])) ++at_;
    const std::string_view word = text_.substr(start, at_ - start);
    if (letter == 't' || letter == 'f' || letter == 'n') {
      return word == "true" || word == "false" || word == "null" ||
             Fail(start, "expected true, false or null");
    }
    if (!IsNumber(word)) return Fail(start, "a malformed number");
    return !IsBeyondADouble(word) || Fail(start, "a number too large to hold");
  }

  /// Closes what the value just read ends, and reads the comma after it, or the end of the text;
  /// `ended` tells which.
  bool AfterValue(bool& ended) {
    for (;;) {
      SkipBlanks();
      if (open_.empty()) {
        ended = true;
        return AtEnd() || Fail(at_, "more text follows the end of the value");
      }
      if (AtEnd()) return FailUnclosed();
      const char closer = open_.back().closer;
      if (text_[at_] == closer) {
        ++at_;
        open_.pop_back();
        continue;
      }
      if (text_[at_] != ',') {
        return FailExpecting(closer == '}' ? "',' or '}' after a member"
                                           : "',' or ']' after an item");
      }
      ++at_;
      return closer == ']' || Name();
    }
  }

  /// Reads a member's name and the colon after it.
  bool Name() {
    SkipBlanks();
    if (AtEnd()) return FailUnclosed();
    if (text_[at_] != '"') return FailExpecting("a member name in double quotes");
    if (!String()) return false;
    SkipBlanks();
    if (AtEnd()) return FailUnclosed();
    if (text_[at_] != ':') return FailExpecting("':' after the member name");
    ++at_;
    return true;
  }

  bool String() {
    const size_t start = at_++;
    while (!AtEnd()) {
      const auto letter = static_cast<uint8_t>(text_[at_]);
      if (letter == '"') {
        ++at_;
        return true;
      }
      if (letter == '\\') {
        if (!Escape()) return false;
      } else if (letter < 0x20) {
        return Fail(at_, letter == '\n' || letter == '\r' ? "a line break inside a string"
                                                          : "a control character inside a string");
      } else if (letter < 0x80) {
        ++at_;
      } else if (const size_t length = Utf8Length(text_.substr(at_))) {
        at_ += length;
      } else {
        return Fail(at_, "a string holds bytes that are not UTF-8");
      }
    }
    return Fail(start, "a string that is never closed");
  }

  /// Reads the escape at the backslash, or stops at the end of the text for the string to tell.
  bool Escape() {
    const size_t slash = at_;
    if (++at_ == text_.size()) return true;
    switch (text_[at_]) {
      case '"':
      case '\\':
      case '/':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't':
        ++at_;
        return true;
      case 'u':
        break;
      default:
        return Fail(slash, "an unknown escape after a backslash");
    }
    const int unit = HexQuad(text_.substr(at_ + 1));
    if (unit < 0) return Fail(slash, "a \\u escape without four hex digits");
    at_ += 5;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail(slash, "a \\u escape of half a character");
    if (unit < 0xD800 || unit > 0xDBFF) return true;
    // The first half of a character outside the basic plane: its second half must follow.
    const int second = text_.substr(at_).starts_with("\\u") ? HexQuad(text_.substr(at_ + 2)) : -1;
    if (second < 0xDC00 || second > 0xDFFF) return Fail(slash, "a \\u escape of half a character");
    at_ += 6;
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
  std::vector<Open> open_;
  std::optional<JsonFault> fault_;
};

}  // namespace

std::optional<JsonFault> FindJsonFault(std::string_view text) { return FaultFinder(text).Run(); }

}  // namespace engine
