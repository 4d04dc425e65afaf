/*
 * Converts the station's data between its file and memory and fills its gaps for printing.
 * Reading, writing and filling all walk one table of fields, so a single order and one set of
 * limits hold for each.
 */
#include "printouts/summary_data.h"

#include "core/paths.h"
#include "core/text.h"
#include "printouts/text_stream.h"

#include <algorithm>
#include <array>

namespace printouts {
namespace {

struct field_format {
    summary_field field;
    std::size_t longest;
    // Equals the entry limit unless given; the competition alone differs, with 19 characters to
    // type but a line of 20.
    std::size_t placeholder = longest;
};

// The order is the file format: moving an entry would make existing files load into the wrong
// fields.
constexpr std::array<field_format, 16> fields{{
    {&summary_data::wettbewerb, 19, 20},
    {&summary_data::datum, 10},
    {&summary_data::gruppe, 2},
    {&summary_data::klasse, 1},
    {&summary_data::DOK, 5},
    {&summary_data::modus, 1},
    {&summary_data::name, 40},
    {&summary_data::strasse, 40},
    {&summary_data::ort, 40},
    {&summary_data::sender, 20},
    {&summary_data::empfaenger, 20},
    {&summary_data::antenne, 20},
    {&summary_data::ueber_grund, 3},
    {&summary_data::ueber_nn, 4},
    {&summary_data::leistung, 5},
    {&summary_data::eingangsstufe, 20},
}};

} // namespace

int longest_entry(summary_field field)
{
    // The field must be in the table, as the search result is used unchecked.
    return static_cast<int>(std::ranges::find(fields, field, &field_format::field)->longest);
}

std::string summary_data_path(std::string_view cntname)
{
    return core::with_extension(cntname, ".DAT");
}

summary_data parse_summary_data(std::string_view file_contents)
{
    summary_data data;
    core::line_reader lines(file_contents);
    for (const auto& each : fields)
        data.*each.field = lines.next(each.longest + 1).value_or("");
    return data;
}

std::string summary_data_bytes(const summary_data& data)
{
    text_stream f;
    for (const auto& each : fields)
        f.put(data.*each.field + '\n');
    return f.bytes();
}

summary_data with_placeholders(summary_data data)
{
    for (const auto& each : fields)
        if (auto& text = data.*each.field; text.empty())
            text.assign(each.placeholder, '_');
    return data;
}

} // namespace printouts
