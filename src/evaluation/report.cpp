/*
 * Runs the screen on which a report is put together from sections, previewed and written to a
 * file. do_report() owns the one report_plan and loops: paint the plan, paint the selection, read
 * a key, act on it. The helpers paint, move the selection or change the plan, and the next round
 * shows the result. The report itself is made afresh from the plan whenever a preview or a file is
 * asked for.
 */
#include "evaluation/report.h"

#include "core/paths.h"
#include "core/text.h"
#include "evaluation/output.h"
#include "evaluation/report_preview.h"
#include "platform/keyboard.h"
#include "printouts/report.h"
#include "printouts/report_sections.h"
#include "services/boxes.h"
#include "services/prompt.h"
#include "services/window.h"

namespace evaluation {

using namespace services;
using platform::key;
using printouts::report_plan;

namespace {

// Section number sel stands on row first_row + sel; print_statistics() and paint_sel() both rely
// on that.
constexpr int first_row = 4;

/// The selection runs through the sections and then through the buttons.
enum item : int { create = std::tuple_size_v<printouts::section_table>, preview, leave, item_count };

// The 14 characters of "contest report" around column 60 start at 60 - 7 = 53; an odd length is
// halved downwards.
caption centred(int x, int y, std::string_view text)
{
    return {x - static_cast<int>(text.size()) / 2, y, text};
}

saved_screen open_page()
{
    auto page =
        make_page(centred(40, 0, core::format("%s %s - report creation", program_name, program_version)));
    dfill({40, 1, 40, lastline - 5}, box::vertical, menucol);
    centred(20, 2, "Possible statistics").paint();
    centred(60, 2, "contest report").paint();
    return page;
}

// The columns are wiped first because the right one gets shorter when a section is taken out.
// There the real border stands in the title, while the left one shows an x for it.
void print_statistics(const report_plan& plan)
{
    dfill({1, first_row, 39, lastline - 5}, ' ', menucol);
    dfill({43, first_row, lastrow, lastline - 5}, ' ', menucol);
    int y = first_row;
    for (const auto& each : plan.report)
        dprint(2, y++, menucol, (each.pos != 0 ? '*' : ' ') + each.title("x"));
    y = first_row;
    for (const auto* each : plan.chosen())
        dprint(43, y++, menucol, each->title(std::to_string(plan.km_grenze)));
}

// Has to follow print_statistics(), whose fill would wipe the bar off again.
void paint_sel(int sel)
{
    if (sel < create)
        dcolor({1, first_row + sel, 38, first_row + sel}, menuinvcol);
    button{20, lastline - 2, " Create "}.paint(sel == create);
    button{36, lastline - 2, "Preview"}.paint(sel == preview);
    button{50, lastline - 2, " Abort "}.paint(sel == leave);
}

int moved(int sel, key pressed)
{
    const bool on_button = sel >= create;
    // Adding item_count before the modulo keeps the result from going negative: up from 0 leads to
    // item_count - 1, the Abort button.
    if (pressed == key::up || pressed == key::shift_tab || (pressed == key::left && on_button))
        return (sel + item_count - 1) % item_count;
    if (pressed == key::down || pressed == key::tab || (pressed == key::right && on_button))
        return (sel + 1) % item_count;
    return sel;
}

std::optional<std::uint16_t> ask_for_border(const core::band_log& log)
{
    const auto typed = ask_for_text(
        {{60, 5, 75, 8}, {62, 6, "km-border:"}, {62, 7, 11, edit::digits}, textcol, invcol}, "700");
    if (!typed)
        return std::nullopt;
    const auto border = static_cast<std::uint16_t>(core::to_number(*typed));
    const auto count = printouts::count_qsos_over(log, border);
    const auto notice = core::format("There are %zu QSO%s over %dkm.", count, core::plural(count), border);
    // A border of 0 is taken without the notice; aborting the notice counts like leaving the
    // input.
    return border == 0 || ok_abort_box("Notification", notice) ? std::optional(border) : std::nullopt;
}

void toggle(report_plan& plan, const printouts::report_des& chosen, const core::band_log& log)
{
    // The border is asked for only when the section is being switched on. Giving up returns before
    // anything in the plan has changed.
    if (chosen.code == printouts::section::qsos_over_border && chosen.pos == 0) {
        const auto border = ask_for_border(log);
        if (!border)
            return;
        plan.km_grenze = *border;
    }
    plan.toggle(chosen.code);
}

void write_report(const core::contest& current, std::string_view report)
{
    const field name_field{32, 7, longest_path, edit::insert | edit::upper_case, 36};
    const auto name = ask_for_text({{30, 5, 70, 8}, {32, 6, "filename:"}, name_field, textcol, invcol});
    if (!name)
        return;
    const auto path = output_name(core::tv_path(), *name, ".RPT");
    if (const auto target = output::open(current, path, "File cannot be created!"))
        target->write(report);
}

} // namespace

void do_report(const workspace& work, const core::definition& band, const core::band_log& log)
{
    const auto page = open_page();
    report_plan plan;
    // Captures the plan by reference, so each call sees the sections chosen by then.
    const auto report = [&] { return printouts::report_bytes(plan, log, band.band, program_version); };
    for (int sel = 0;;) {
        print_statistics(plan);
        paint_sel(sel);
        const key pressed = platform::read_key();
        const bool acts = pressed == key::enter || pressed == key::space;
        if (pressed == key::esc || (acts && sel == leave))
            return;
        if (!acts) {
            sel = moved(sel, pressed);
        } else if (sel == create) {
            // The report is built before the file name is asked for, and the dialog ends
            // afterwards even if no file was written.
            write_report(work.current, report());
            return;
        } else if (sel == preview) {
            do_preview(report());
        } else {
            toggle(plan, plan.report[sel], log);
        }
    }
}

} // namespace evaluation
