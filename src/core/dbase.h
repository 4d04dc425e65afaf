#pragma once

// dBase III tables: a header, one descriptor per field, the byte 0Dh, then records of fixed length,
// each beginning with its deletion flag.

#include "core/bytes.h"
#include "core/fixed_text.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace core {

constexpr char record_in_use = ' ';
constexpr char record_deleted = '*';

struct db_header {
    std::uint8_t version = 3;
    /// Year of the century, month and day.
    std::array<std::uint8_t, 3> last_access{};
    std::uint32_t rec_count = 0;
    std::uint16_t header_len = 0;
    std::uint16_t rec_len = 0;
    /// Zeros, unless another program has left something there.
    std::string reserved;
    /// The field descriptors as they stand in the file, with whatever another program left in the bytes that
    /// mean nothing to us. Empty for a new table, whose descriptors come from its fields.
    std::string descriptors;
};

struct db_rec_def {
    fixed_text<11> name;
    /// 'C' text, 'N' number, 'D' date.
    char type;
    std::uint8_t len;
    std::uint8_t decimals = 0;
    /// Where dBase keeps the field in its memory. It means nothing in a file.
    std::uint32_t address = 0;
};

using db_layout = std::span<const db_rec_def>;

/// The header of an empty table made today.
db_header new_db_header(db_layout fields);

/// All that stands before the first record.
std::string db_head_bytes(const db_header& head, db_layout fields);

/// The header of a table with exactly these fields; none for any other file.
std::optional<db_header> load_db_header(std::string_view file_contents, db_layout fields);

/// Dates are stored with two-digit years: 80 to 99 are 19xx, the others 20xx.
constexpr int full_year(int two_digits)
{
    return two_digits + (two_digits >= 80 ? 1900 : 2000);
}

} // namespace core
