#pragma once

#include "base/storage/bulk_trash/gimlo_case_sort_trash.hpp"

namespace game {

/// Makes the hidden screen "bulk_trash" on the storage's page.
gimloCaseSortTrash& BuildBulkTrash(Node& page);

}  // namespace game
