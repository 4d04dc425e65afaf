/*
 * Sends finished bytes to a printer port or into a file, and tells the two apart by the name
 * alone, in either case of letters. open() refuses with a box what can be ruled out beforehand,
 * and only what passes becomes an output. write() looks at the name again, does the transfer and
 * shows a box of its own if that fails.
 */
#include "evaluation/output.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "services/boxes.h"
#include "services/pio.h"

namespace evaluation {
namespace {

/// Its port; none for the name of a file.
std::optional<int> printer_named(std::string_view name)
{
    const auto device = core::upper(name);
    if (device == "PRN")
        return platform::standard_printer;
    // The last character is the port's number: for LPT2, '2' - '0' gives 2.
    if (device == "LPT1" || device == "LPT2")
        return device.back() - '0';
    return std::nullopt;
}

// A path that names only a folder is turned down before the platform is asked.
bool can_be_opened(std::string_view name, platform::named_by whose)
{
    return !platform::split_path(name).name.empty() && platform::can_replace_file(name, whose);
}

} // namespace

std::string output_name(std::string_view dir, std::string_view typed, std::string_view ext)
{
    // A printer's name must stay as typed; with a folder and an extension added, printer_named()
    // would no longer know it.
    return printer_named(typed) ? std::string(typed) : core::generate_path(dir, typed, ext);
}

std::optional<output> output::open(const core::contest& current, std::string name,
                                   std::string_view cannot_be_opened, platform::named_by whose)
{
    // The first check that applies shows its box and ends the chain, so the contest's own files
    // are refused before anything else is asked.
    if (current.owns_file(name))
        services::ok_box("Error", core::shown_path(name) + " belongs to the contest!");
    else if (!printer_named(name) && platform::replaces_a_kept_file(name, whose))
        services::ok_box("Error", core::shown_path(name) + " must not be replaced!");
    else if (const auto port = printer_named(name); port && !platform::port_exists(*port))
        // A port is a device, which can always be opened: only the print fails.
        services::printer_error_box(*port, {});
    else if (!can_be_opened(name, whose))
        services::ok_box("Error", cannot_be_opened);
    else
        return output(std::move(name), whose);
    return std::nullopt;
}

bool output::write(std::string_view bytes) const
{
    if (const auto port = printer_named(name_)) {
        const auto job = platform::send_to_printer(*port, bytes);
        if (!job)
            services::printer_error_box(*port, job);
        return job.printed;
    }
    const bool written = platform::save_file(name_, bytes, whose_);
    if (!written)
        services::write_error_box(name_);
    return written;
}

} // namespace evaluation
