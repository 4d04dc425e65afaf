#pragma once

#include "core/records.h"
#include "core/secmem.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace core {

/// The countries of the prefix table, in its order.
class country_list {
public:
    /// Stands for a prefix table that could not be read. It knows no country, and nothing is counted of
    /// countries with it: it would take every QSO for one of no known country.
    static country_list without_table();
    /// False for a list that stands for a table that could not be read.
    bool has_table() const { return has_table_; }

    void add(countryinfo country);

    /// The country with the longest prefix that begins the text; of two with the same, the earlier. Or null.
    const countryinfo* find_prefix(std::string_view call) const;
    countryinfo* find_prefix(std::string_view call);

    /// The country of a callsign as logged: OE/DL1ABC is in Austria. Or null.
    const countryinfo* country_of(std::string_view callsign) const;
    countryinfo* country_of(std::string_view callsign);

    auto begin() const { return countries_.begin(); }
    auto end() const { return countries_.end(); }
    auto begin() { return countries_.begin(); }
    auto end() { return countries_.end(); }
    std::size_t size() const { return countries_.size(); }

private:
    guarded_vector<countryinfo> countries_;
    std::unordered_map<std::string, std::size_t> index_of_prefix_;
    std::size_t longest_prefix_ = 0;
    bool has_table_ = true;
};

/// The items of a country's `prefixes` or `valid_squares`.
std::vector<std::string_view> items_of(std::string_view list);

/// The name of the prefix table in the program directory.
constexpr std::string_view prefix_table = "PREFIXES.QX";

/// Reads the prefix table of the program directory; none if it can't be read, or is no prefix table: naming
/// no prefix of any country, ending in a country without its END., or holding what no text does.
std::optional<country_list> load_prefixes();

enum class plausibility { plausible = 0, unknown_prefix = 1, wrong_square = 2 };

[[nodiscard]] plausibility check_call_and_locator(const country_list& countries, std::string_view callsign,
                                                  std::string_view loc);

} // namespace core
