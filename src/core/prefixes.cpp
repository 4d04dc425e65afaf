/*
 * Reads the prefix table into a list of countries and finds the country of a callsign by its
 * longest known prefix. load_prefixes() gathers keys until END. and hands each finished country to
 * add(), which also indexes its prefixes. Lookups go from country_of() through find_prefix() to
 * that index. Prefixes and squares are stored in upper case, and lookups compare text as given, so
 * callers have to supply upper case.
 */
#include "core/prefixes.h"

#include "core/callsign.h"
#include "core/locator.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/trace.h"
#include "platform/files.h"

#include <algorithm>
#include <utility>

namespace core {
namespace {

constexpr std::size_t longest_line = 254;

void extend_list(std::string& list, std::string_view items)
{
    // The list keeps a blank before and behind each item, so a repeated key can simply append: "
    // DL DK " and "da" give " DL DK DA ".
    list += (list.empty() ? " " : "") + upper(items) + ' ';
}

/// A country while its keys are read. Its first NAME and its first NAME_ENG count, even an empty one.
struct country_keys {
    countryinfo country;
    bool named = false;
    bool named_in_english = false;
};

void take_key(country_keys& keys, std::string_view key, std::string_view value)
{
    auto& country = keys.country;
    // The exchange runs only when the key matches, and it marks the name as taken at the same
    // time. A second NAME then matches no branch and is ignored, while repeated PREFIXES and
    // SQUARES add up.
    if (key == "NAME" && !std::exchange(keys.named, true))
        country.name = value;
    else if (key == "NAME_ENG" && !std::exchange(keys.named_in_english, true))
        country.name_eng = value;
    else if (key == "PREFIXES")
        extend_list(country.prefixes, value);
    else if (key == "SQUARES")
        extend_list(country.valid_squares, value);
}

} // namespace

country_list country_list::without_table()
{
    country_list none;
    // Lookups return null here just as in an empty list; only this flag tells the two apart.
    none.has_table_ = false;
    return none;
}

void country_list::add(countryinfo country)
{
    for (const auto prefix : items_of(country.prefixes)) {
        // The size before the push_back() below is the index that this country will get, so the
        // loop has to come first. It also reads views into country.prefixes, which must not be
        // moved away yet. try_emplace() leaves an existing entry alone, which lets the earlier
        // country keep a shared prefix.
        index_of_prefix_.try_emplace(std::string(prefix), countries_.size());
        longest_prefix_ = std::max(longest_prefix_, prefix.size());
    }
    countries_.push_back(std::move(country));
}

const countryinfo* country_list::find_prefix(std::string_view call) const
{
    // Starts at the longest prefix in the table and drops a character at a time: with a longest of
    // 3, DL1ABC is tried as DL1, DL and D. With no prefixes the text is empty at once and the
    // result is null.
    for (std::string prefix(call.substr(0, longest_prefix_)); !prefix.empty(); prefix.pop_back())
        if (const auto entry = index_of_prefix_.find(prefix); entry != index_of_prefix_.end())
            return &countries_[entry->second];
    return nullptr;
}

countryinfo* country_list::find_prefix(std::string_view call)
{
    // as_const() selects the const overload; without it this function would call itself forever.
    // Casting const away is allowed because the list itself is not const here.
    return const_cast<countryinfo*>(std::as_const(*this).find_prefix(call));
}

const countryinfo* country_list::country_of(std::string_view callsign) const
{
    return find_prefix(splitcall(callsign).country_part());
}

countryinfo* country_list::country_of(std::string_view callsign)
{
    return const_cast<countryinfo*>(std::as_const(*this).country_of(callsign));
}

std::vector<std::string_view> items_of(std::string_view list)
{
    std::vector<std::string_view> items;
    // Each step drops the item just found and the blanks behind it. The items are views into the
    // list's text and last only as long as it does.
    for (list = trim_left(list); !list.empty(); list = trim_left(list.substr(items.back().size())))
        items.push_back(list.substr(0, list.find(' ')));
    return items;
}

std::optional<country_list> load_prefixes()
{
    error_log("load_prefixes()", "Called");
    const auto text = platform::read_file(program_file(prefix_table));
    // No text holds a NUL; a log or a program taken for the table does.
    if (!text || text->find('\0') != std::string::npos)
        return std::nullopt;

    country_list countries;
    country_keys keys;
    // Keys without their END. are the end of a table that was cut short.
    bool open = false;
    line_reader lines(*text);
    while (const auto raw = lines.next(longest_line)) {
        const auto line = trim_right(trim_left(*raw));
        const auto equals = line.find('=');
        if (upper(line) == "END.") {
            // The exchange also empties keys, so that no name, flag or prefix carries over into
            // the next country.
            countries.add(std::exchange(keys, {}).country);
            open = false;
        } else if (!line.starts_with(';') && equals != std::string_view::npos) {
            take_key(keys, upper(trim_right(line.substr(0, equals))), trim_left(line.substr(equals + 1)));
            // Any line with an equals sign that is no comment opens a country, even if take_key()
            // doesn't know the key.
            open = true;
        }
    }
    // Countries without a prefix would take every QSO for one of no known country, as no table would.
    const auto names_a_prefix = [](const countryinfo& country) {
        return !items_of(country.prefixes).empty();
    };
    // This also refuses a table without any country, since none_of() is true for an empty list.
    if (open || std::ranges::none_of(countries, names_a_prefix))
        return std::nullopt;
    return countries;
}

plausibility check_call_and_locator(const country_list& countries, std::string_view callsign,
                                    std::string_view loc)
{
    const auto* country = countries.country_of(callsign);
    if (country == nullptr)
        return plausibility::unknown_prefix;
    // A country for which no SQUARES were read accepts every locator. Otherwise the square is
    // searched for as text in the list, so loc should hold at least its four characters.
    return country->valid_squares.empty() || contains(country->valid_squares, square_of(loc))
               ? plausibility::plausible
               : plausibility::wrong_square;
}

} // namespace core
