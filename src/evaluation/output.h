#pragma once

#include "core/multibnd.h"
#include "platform/files.h"

#include <optional>
#include <string>

namespace evaluation {

/// PRN, LPT1 and LPT2 as they were typed; any other name as generate_path() completes it.
std::string output_name(std::string_view dir, std::string_view typed, std::string_view ext);

/// Where a printout, an export or a report goes: a printer or a file. Every failure is said in a box.
class output {
public:
    /// None for a data file or a program, and for what can't be opened; the box then has the text given, or
    /// for a printer that is not there says that it can't be printed on.
    /// Nothing is touched yet, so a dialog that is cancelled afterwards leaves an earlier file as it was.
    /// The summary sheet's entries are RESOLVA's own file, and a kept one: they are opened as the program's.
    static std::optional<output> open(const core::contest& current, std::string name,
                                      std::string_view cannot_be_opened,
                                      platform::named_by whose = platform::named_by::person);

    static output standard_printer() { return output("PRN", platform::named_by::person); }

    /// A printer takes any number of writes; a file is replaced, whole or not at all.
    bool write(std::string_view bytes) const;

private:
    output(std::string name, platform::named_by whose) : name_(std::move(name)), whose_(whose) {}

    std::string name_;
    platform::named_by whose_;
};

} // namespace evaluation
