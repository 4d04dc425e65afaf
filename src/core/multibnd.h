#pragma once

// A contest is a small text file (.DES) with its title, its date and one line per band.

#include "core/band_log.h"
#include "core/contest_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// One band of a contest.
struct definition {
    fixed_text<9> band;
    /// The path of its contest file.
    std::string fname;
    /// Whether that file can be used.
    bool found = false;
    /// The logger keeps every band's totals, squares and countries here, and the active band's QSOs.
    band_log log;
};

struct contest {
    /// The path of the .DES file; empty if there is no contest.
    std::string defname;
    fixed_text<80> title;
    /// DDMMYY.
    fixed_text<20> date;
    guarded_vector<definition> bands;

    /// The number of bands that were found.
    std::size_t valid() const;

    /// Whether the path leads to the .DES file or to a band's contest file.
    bool owns_file(std::string_view path) const;

    /// Frees the bands with their lists.
    void kill_definitions();
};

/// Reads the .DES file; none if it can't be opened. No band is found yet.
std::optional<contest> load_definitions(std::string_view dname);

enum class add_result { added, in_use, failed };

/// Appends the band to the contest and its line to the .DES file, in its turn at the file. Bands that
/// another program added to the file since it was read are taken into the contest as well; a band of the
/// same name is refused. After a failure both are as they were. A file that is not text is never changed.
[[nodiscard]] add_result add_definition(contest& current, definition def);

/// The logger's first pass over a band whose log holds only its countries: counts every record for its
/// country and square without listing it, and repairs the header; that of a file beyond max_qsos in memory
/// only. Without a prefix table, the header's counts of countries stand. The band is found if it could be
/// read.
[[nodiscard]] load_result count_band(definition& def, const progress& report = no_progress);

/// The path of the current contest, from LASTCONT.QX; none if that is missing.
std::optional<std::string> read_last_contest();
[[nodiscard]] bool write_last_contest(std::string_view defname);

} // namespace core
