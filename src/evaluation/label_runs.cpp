/*
 * Prints QSL labels for one band in two ways. print_qsl() selects QSOs with a mask and prints them
 * in one go, while print_tnx_qsl() asks for the call on each received card and prints its label at
 * once. Both load the band, ask for the frequency and let a label_printer compose the output,
 * which send() passes to the standard printer. A run is framed by start_run() and end_run().
 */
#include "evaluation/label_runs.h"

#include "core/callsign.h"
#include "core/text.h"
#include "dialogs/mask_dialog.h"
#include "evaluation/output.h"
#include "evaluation/workspace.h"
#include "printouts/label_order.h"
#include "printouts/labels.h"
#include "services/boxes.h"
#include "services/egavga.h"
#include "services/line_editor.h"
#include "services/window.h"

namespace evaluation {

using namespace services;
using printouts::label_dialect;
using printouts::label_printer;
using printouts::qsl_wish;

namespace {

// The result matters only at the start of a run of thanks, where a failure ends the run; the other
// callers ignore it.
bool send(label_printer& printer)
{
    return output::standard_printer().write(printer.take());
}

/// In MHz. The number that the band's name begins with is proposed.
std::optional<std::uint32_t> ask_for_frequency(std::string_view label, std::string_view band)
{
    // A band named "144MHZ" proposes 144. If the name is all digits, nothing else is found and
    // substr() takes the whole of it.
    const auto digits = band.substr(0, band.find_first_not_of("0123456789"));
    auto typed = std::to_string(core::to_number(digits));
    const auto window = make_win({30, 4, 45, 7}, menucol);
    dprint(32, 5, menucol, label);
    dfill({32, 6, 44, 6}, ' ', menuinvcol);
    const auto result = input_string({32, 6, 8, edit::insert | edit::digits}, menuinvcol, typed);
    hide_cursor();
    if (result == edit_result::esc)
        return std::nullopt;
    return core::to_number(typed);
}

// Date and frequency are the same for all labels of a run; the date comes from the contest, the
// own call and locator from the header of the band's file.
printouts::pdata run_data(const core::contest& current, const core::header& h, std::uint32_t qrg)
{
    return {printouts::parse_date(current.date), qrg, h.owncall, h.ownloc};
}

/// The bare call, empty if the callsign is not valid. None when the operator has no more cards.
std::optional<std::string> next_card()
{
    std::string typed;
    const auto result =
        input_string({42, 7, 16, edit::insert | edit::upper_case | edit::slash}, menuinvcol, typed);
    hide_cursor();
    // Enter on an empty field ends the cards just as Esc does.
    if (result == edit_result::esc || typed.empty())
        return std::nullopt;
    return core::splitcall(typed).call;
}

void answer_cards(label_printer& printer, const core::band_log& log, const printouts::pdata& pd)
{
    const auto window = make_win({40, 5, 60, 8}, menucol);
    dprint(42, 6, menucol, "Call:");
    // The loop tests whether there is an answer, not whether it is empty: an invalid callsign
    // gives an empty call, which goes through the search like any other, and only an end of input
    // stops the loop.
    while (const auto barecall = next_card()) {
        if (const auto* q = printouts::qso_to_thank_for(log.qsos, *barecall)) {
            printer.print(qsl_wish::tnx, *q, pd);
            // Sent card by card, so that a label need not wait for the end of the run.
            send(printer);
        } else {
            ok_box("Warning", core::format("%s not in log!", barecall->c_str()));
        }
    }
}

} // namespace

void test_print(const printouts::pparams& pp)
{
    label_printer printer(pp, label_dialect::resolva);
    printer.test_print();
    send(printer);
}

void print_qsl(const core::contest& current, const core::definition& band, const printouts::pparams& pp)
{
    const auto log = enable_band(band);
    if (!log)
        return;
    const auto qrg = ask_for_frequency("MHZ-Band:", band.band);
    if (!qrg)
        return;
    // The selection holds pointers to QSOs, so the log has to stay alive until the last label is
    // composed.
    const auto selected = printouts::qsos_to_confirm(log->qsos, dialogs::query_qso_mask());
    if (selected.empty()) {
        ok_box("Warning", "No fitting QSO found!");
        return;
    }

    const auto pd = run_data(current, log->h, *qrg);
    label_printer printer(pp, label_dialect::resolva);
    printer.start_run();
    for (const auto* q : selected)
        printer.print(qsl_wish::pse, *q, pd);
    printer.end_run();
    // The whole run goes to the printer in a single write, unlike the run of thanks.
    send(printer);
}

void print_tnx_qsl(const core::contest& current, const core::definition& band, const printouts::pparams& pp)
{
    // Asked before the band is loaded, so Esc here spares the operator the reading of the file.
    const auto qrg = ask_for_frequency("MHz-Band:", band.band);
    if (!qrg)
        return;
    const auto log = enable_band(band);
    if (!log)
        return;

    label_printer printer(pp, label_dialect::resolva);
    printer.start_run();
    // The start of the run is sent on its own. If the printer does not take it, the run ends
    // before the operator has typed a single call.
    if (!send(printer))
        return;
    answer_cards(printer, *log, run_data(current, log->h, *qrg));
    printer.end_run();
    send(printer);
}

} // namespace evaluation
