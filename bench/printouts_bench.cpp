/*
 * Measures how long it takes to turn a full log into each kind of output and save it.
 * output_figure prepares the PC and the log off the clock, then times five rounds of formatting
 * and saving. The definitions differ only in the writer they pass, which takes the log and returns
 * the bytes, so whatever a writer sets up for itself is timed too.
 */
#include "bench.h"
#include "platform/files.h"
#include "printouts/export_lines.h"
#include "printouts/label_order.h"
#include "printouts/labels.h"
#include "printouts/log_pages.h"
#include "printouts/report.h"
#include "printouts/summary_sheet.h"
#include "support/sample_log.h"

namespace printouts {
namespace {

constexpr double target_ms = 500;

/// From the log in memory to the synced file.
template <class Write>
bench::figure output_figure(const std::string& name, Write write)
{
    // The writer is captured by value, because main calls this closure after output_figure has
    // returned.
    return {"printouts: " + name + " of 65,000 QSOs", target_ms, "ms", [write] {
                bench::pc pc;
                pc.files.install("PREFIXES.QX");
                const auto log = support::sample_log(support::many_stations(65000));
                return bench::median_ms(5, [&] {
                    bench::require(platform::save_file("OUTPUT", write(log)), "writing the output");
                });
            }};
}

const auto entry = output_figure("summary sheet and log", [](const core::band_log& log) {
    text_stream f;
    print_summary_sheet(f, {}, log.h, {});
    print_log(f, {}, log, "070924");
    return f.bytes();
});

const auto sdf = output_figure(
    "SDF file", [](const core::band_log& log) { return export_bytes(export_format::sdf, ':', log.qsos); });

const auto csv = output_figure(
    "CSV file", [](const core::band_log& log) { return export_bytes(export_format::csv, ';', log.qsos); });

const auto report = output_figure("whole report", [](const core::band_log& log) {
    // The plan is made anew in each round: one kept between rounds would have its statistics
    // toggled back by the second.
    report_plan plan;
    for (const auto& each : init_statistics())
        plan.toggle(each.code);
    return report_bytes(plan, log, "144 MHz", "v1.50a");
});

const auto labels = output_figure("labels", [](const core::band_log& log) {
    const pdata pd{parse_date("070924"), 144, log.h.owncall, log.h.ownloc};
    label_printer printer(convert_print_params(set_def_params()), label_dialect::resolva);
    printer.start_run();
    for (const auto* q : qsos_to_confirm(log.qsos, {}))
        printer.print(qsl_wish::pse, *q, pd);
    printer.end_run();
    return printer.take();
});

} // namespace
} // namespace printouts
