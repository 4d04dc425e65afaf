#pragma once

#include "stationdb/hmem.h"

namespace stationdb {

/// Negative, zero or positive, like strcmp.
using comparison = int (*)(std::string_view one, std::string_view other);

/// Sorts the entries `first` to `last` of the block, each `len` bytes long. Equal entries are allowed.
void quicksort(HMEM handle, std::size_t first, std::size_t last, std::size_t len, comparison fcmp);

} // namespace stationdb
