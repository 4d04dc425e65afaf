#include "evaluation/output.h"

#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "services/boxes.h"

namespace evaluation {
namespace {

bool can_be_opened(std::string_view name)
{
    if (const auto port = printer_named(name))
        return platform::port_exists(*port);
    return !platform::split_path(name).name.empty() && platform::can_replace_file(name);
}

} // namespace

std::optional<int> printer_named(std::string_view name)
{
    const auto device = core::upper(name);
    if (device == "PRN")
        return platform::standard_printer;
    if (device == "LPT1" || device == "LPT2")
        return device.back() - '0';
    return std::nullopt;
}

std::optional<output> output::open(const core::contest& current, std::string name,
                                   std::string_view cannot_be_opened)
{
    if (current.owns_file(name))
        services::ok_box("Error", services::shown_path(name) + " belongs to the contest!");
    else if (!can_be_opened(name))
        services::ok_box("Error", cannot_be_opened);
    else
        return output(std::move(name));
    return std::nullopt;
}

bool output::write(std::string_view bytes) const
{
    const auto port = printer_named(name_);
    const bool written = port ? platform::send_to_printer(*port, bytes) : platform::save_file(name_, bytes);
    if (!written)
        services::write_error_box(name_);
    return written;
}

} // namespace evaluation
