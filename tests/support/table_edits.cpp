/*
 * Replaces field values in a table's JSON text by searching it, one edit after another on the same
 * text.
 */
#include "support/table_edits.hpp"

#include <stdexcept>

#include "engine/storage/assets.hpp"

namespace game {

std::string EditedTable(const std::string& name, const std::vector<FieldEdit>& edits) {
  std::string text = engine::Assets::Read("data/DataList/" + name + ".json");
  for (const auto& [label, field, value] : edits) {
    const size_t labelled = text.find("\"DataLabel\": \"" + label + "\"");
    // Starts from the brace before the label, so that a field written ahead of the label is found
    // too.
    const size_t key = text.find('"' + field + '"', text.rfind('{', labelled));
    if (labelled == std::string::npos || key == std::string::npos) {
      throw std::invalid_argument(name + " has no " + field + " of " + label);
    }
    const size_t start = text.find(": ", key) + 2;
    // An array goes up to and including its closing bracket; other values end before the
    // separator, which stays.
    const size_t end =
        text[start] == '[' ? text.find(']', start) + 1 : text.find_first_of(",\n}", start);
    text.replace(start, end - start, value);
  }
  return text;
}

}  // namespace game
