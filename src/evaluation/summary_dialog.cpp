/*
 * Lets the operator fill in the summary sheet on a form and keeps the entries in a file of the
 * band. print_intro() reads the earlier entries, has edit_sheet() change them and writes them
 * back. The form is built from one table, in which each row ties a label and a position to a
 * member of summary_data.
 */
#include "evaluation/summary_dialog.h"

#include "core/paths.h"
#include "evaluation/output.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "services/boxes.h"
#include "services/form.h"
#include "services/prompt.h"

namespace evaluation {

using namespace services;
using printouts::summary_data;

namespace {

// The member pointer in text picks the entry to edit and, through longest_entry(), also limits its
// length. A mode of 0 means no special input rule.
struct sheet_field {
    caption label;
    int x;
    int y;
    printouts::summary_field text;
    unsigned mode = 0;
};

// The rows are added to the form in this order. A new entry needs a row here with a free place on
// the screen.
constexpr sheet_field fields[] = {
    {{1, 3, "Competition"}, 13, 3, &summary_data::wettbewerb},
    {{36, 3, "Date"}, 42, 3, &summary_data::datum},
    {{56, 3, "Section"}, 71, 3, &summary_data::gruppe, edit::digits},
    {{1, 5, "licence class"}, 15, 5, &summary_data::klasse, edit::upper_case},
    {{21, 5, "Club"}, 26, 5, &summary_data::DOK, edit::upper_case},
    {{36, 5, "S)ingle/M)ulti"}, 53, 5, &summary_data::modus, edit::upper_case},
    {{1, 8, "Name of responsible amateur"}, 1, 9, &summary_data::name},
    {{1, 11, "Street and no."}, 1, 12, &summary_data::strasse},
    {{1, 14, "Postcode and City"}, 1, 15, &summary_data::ort},
    {{1, 18, "Sender"}, 15, 18, &summary_data::sender},
    {{41, 18, "Receiver"}, 51, 18, &summary_data::empfaenger},
    {{1, 20, "Preamplifier"}, 15, 20, &summary_data::eingangsstufe},
    {{41, 20, "Antenna"}, 51, 20, &summary_data::antenne},
    {{1, 22, "Used power"}, 18, 22, &summary_data::leistung},
    {{29, 22, "Ant. over ground"}, 48, 22, &summary_data::ueber_grund, edit::digits},
    {{56, 22, "Antenna ASL"}, 72, 22, &summary_data::ueber_nn, edit::digits},
};

constexpr caption units[] = {{25, 22, "W"}, {52, 22, "m"}, {77, 22, "m"}};

void draw_rules()
{
    dfill({3, 1, 22, 1}, box::horizontal, menucol);
    dfill(whole_row(6), box::horizontal, menucol);
    dfill(whole_row(16), box::horizontal, menucol);
    dfill({50, 7, 50, 15}, box::vertical, menucol);
    // The tees join the upright rule to the two rows, so they are drawn after both rows, which
    // would otherwise cover them.
    dprintf(50, 6, menucol, "┬");
    dprintf(50, 16, menucol, "┴");
}

// Returns what the form returns, which print_intro() takes as print or abort. The entries
// themselves come back through data.
bool edit_sheet(summary_data& data, bool filled_in_before)
{
    const auto page = make_page({3, 0, "Data for summary sheet"}, menucol);
    draw_rules();
    for (const auto& unit : units)
        unit.paint();

    form dialog;
    for (const auto& [label, x, y, text, mode] : fields) {
        label.paint();
        dialog.add_field({x, y, printouts::longest_entry(text), mode}, data.*text);
    }
    const auto print_button = dialog.add_ok_button({60, 9, "Print"});
    dialog.add_abort_button({60, 12, "Abort"});
    // Entries from an earlier sheet put the focus on Print, so that they can be printed again
    // without stepping through the fields.
    if (filled_in_before)
        dialog.focus(print_button);
    return dialog.run();
}

} // namespace

std::optional<summary_data> print_intro(const core::contest& current, std::string_view cntname)
{
    const auto path = printouts::summary_data_path(cntname);
    const auto kept = platform::read_file_and_state(path);
    // Entries that are there but can't be read are the operator's: the sheet is printed, and they stay.
    const bool is_unreadable = kept.state == platform::file_state::unreadable;
    if (is_unreadable)
        read_error_box(path);
    // An unreadable file does not stop the dialog, but its sheet does not start on the Print
    // button.
    auto data = printouts::parse_summary_data(kept.bytes);
    // Leaving the dialog returns before the file is opened for writing, so the kept entries stay
    // as they were.
    if (!edit_sheet(data, kept.state == platform::file_state::readable))
        return std::nullopt;

    if (is_unreadable)
        return data;
    if (const auto file = output::open(current, path, core::shown_path(path) + " cannot be created!",
                                       platform::named_by::program))
        file->write(printouts::summary_data_bytes(data));
    return data;
}

} // namespace evaluation
