/*
 * Exports one band's QSOs as delimited text. The operator picks the format, the band, the file
 * name and the delimiter in turn, and Esc at any of these steps ends the export without writing
 * QSOs. The format's entry supplies the proposed extension and delimiter, and the bytes are
 * composed in one piece from the loaded log.
 */
#include "evaluation/export.h"

#include "core/paths.h"
#include "core/text.h"
#include "evaluation/output.h"
#include "printouts/export_lines.h"
#include "services/boxes.h"
#include "services/menu.h"
#include "services/prompt.h"

#include <array>

namespace evaluation {

using namespace services;

namespace {

struct export_kind {
    printouts::export_format format;
    std::string_view extension;
    char default_delimiter;
};

constexpr export_kind export_sdf{printouts::export_format::sdf, ".SDF", ':'};
constexpr export_kind export_csv{printouts::export_format::csv, ".CSV", ';'};

/// The code of the delimiter; none for Esc.
std::optional<char> query_delim(char def)
{
    namespace delimiter = printouts::delimiter;
    // In the order of the menu's first four rows; the two lists must be changed together.
    const std::array listed{def, delimiter::tabulator, delimiter::one_blank, delimiter::fixed_columns};
    bar_menu menu({50, 7, 78, 13},
                  {core::format("Default (%c)", def), "ASCII 09 (Tabulator)", "1 Space", "Colums with spaces",
                   "Other character..."},
                  {.title = " Delimiter "});
    const auto choice = menu.choose();
    if (!choice)
        return std::nullopt;
    // Rows 0 to 3 index the array. Row 4, "Other character...", is past its end and leads on to
    // the prompt.
    if (*choice < listed.size())
        return listed[*choice];

    const auto typed =
        ask_for_text({{50, 14, 76, 17}, {52, 15, "Enter delimiter:"}, {62, 16, 1, edit::insert}});
    // An empty entry counts as Esc, since there is no first character to take.
    return typed && !typed->empty() ? std::optional(typed->front()) : std::nullopt;
}

void export_band(const core::contest& current, const core::definition& band, const export_kind& kind)
{
    const auto name =
        ask_for_text({{40, 3, 70, 6}, {43, 4, "filename"}, {42, 5, longest_path, edit::upper_case, 26}},
                     core::with_extension(band.fname, kind.extension));
    if (!name)
        return;
    const auto target = output::open(
        current, *name, core::format("File %s cannot be opened!", core::shown_path(*name).c_str()));
    // The message for a file that can't be opened was handed to output::open(), so nothing more is
    // said here.
    if (!target)
        return;

    const auto log = enable_band(band);
    if (!log)
        return;
    if (const auto delim = query_delim(kind.default_delimiter))
        target->write(printouts::export_bytes(kind.format, *delim, log->qsos));
}

} // namespace

void do_import_export(workspace& work)
{
    bar_menu menu({36, 7, 75, 10}, {"Export contest (SDF)", "Export contest (CSV)"});
    const auto choice = menu.choose();
    // The band is asked for only after a format was chosen. A band that is not null therefore
    // proves that `choice` holds a value, and reading it is sound.
    if (const auto* act_def = choice ? choose_band(work) : nullptr)
        export_band(work.current, *act_def, *choice == 0 ? export_sdf : export_csv);
}

} // namespace evaluation
