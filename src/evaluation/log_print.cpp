/*
 * Prints the summary sheet, the log or both for one chosen band. The band's log is loaded before
 * the menu opens, and the menu's entries share it by reference. Each print asks for the quality
 * first, because the file extension depends on it, then for the target; the pages are collected in
 * memory and written in one call.
 */
#include "evaluation/log_print.h"

#include "evaluation/output.h"
#include "evaluation/summary_dialog.h"
#include "printouts/log_pages.h"
#include "printouts/summary_sheet.h"
#include "services/menu.h"
#include "services/prompt.h"

namespace evaluation {

using namespace services;
using printouts::print_quality;

namespace {

constexpr rect menu_area{50, 7, 76, 11};

enum class papers { summary_sheet, log, both };

std::optional<print_quality> ask_for_quality()
{
    const auto choice = pick_from_menu(menu_area, {"ASCII only", "NLQ", "Draft"}, {.indent = 1});
    // The position in the menu is cast to the enum, so the entries must stay in the order of its
    // values.
    return choice ? std::optional(static_cast<print_quality>(*choice)) : std::nullopt;
}

std::optional<output> ask_for_output(const core::contest& current, std::string_view cntname,
                                     print_quality NLQ)
{
    const auto name = ask_for_text(
        {{45, 3, 75, 5}, {47, 3, " filename "}, {46, 4, longest_path, edit::upper_case, 28}}, "PRN");
    if (!name)
        return std::nullopt;
    // A file name gets .ASC for plain ASCII and .PRN otherwise; the proposed PRN is a printer and
    // takes no extension.
    const auto* extension = NLQ == print_quality::ascii_only ? ".ASC" : ".PRN";
    return output::open(current, output_name(cntname, *name, extension), "File cannot be opened!");
}

void print(papers wanted, const workspace& work, const core::definition& band, const core::band_log& log)
{
    const auto NLQ = ask_for_quality();
    const auto target = NLQ ? ask_for_output(work.current, band.fname, *NLQ) : std::nullopt;
    if (!target)
        return;

    const auto& config = work.config;
    const printouts::print_style style{*NLQ, config.screen.printer_type, config.always_date,
                                       config.always_hour};
    printouts::text_stream f;
    // If print_intro() gives no data, the sheet is left out, but with both papers wanted the log
    // is still printed.
    if (wanted != papers::log)
        if (const auto data = print_intro(work.current, band.fname))
            printouts::print_summary_sheet(f, style, log.h, *data);
    if (wanted != papers::summary_sheet)
        printouts::print_log(f, style, log, work.current.date);
    // The stream is empty when only the sheet was wanted and its data was not given; an earlier
    // file then isn't replaced by an empty one.
    if (!f.bytes().empty())
        target->write(f.bytes());
}

} // namespace

void do_logprint(workspace& work)
{
    const auto* act_def = choose_band(work);
    if (act_def == nullptr)
        return;
    const auto log = enable_band(*act_def);
    if (!log)
        return;
    const std::vector<menu_entry> entries{
        {"Print summary sheet", [&] { print(papers::summary_sheet, work, *act_def, *log); }},
        {"Print log", [&] { print(papers::log, work, *act_def, *log); }},
        {"Print both", [&] { print(papers::both, work, *act_def, *log); }},
    };
    run_menu(menu_area, entries);
}

} // namespace evaluation
