/*
 * Keeps a running average of how contests filled up, and moves it between memory and its file. A
 * caller loads the base, adds a band and writes it back; nothing here holds a lock between those
 * steps, so the caller has to.
 */
#include "maps/prediction_base.h"

#include "core/bytes.h"
#include "core/paths.h"
#include "core/tallies.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>

namespace maps {
namespace {

// 2 bytes for the count and two curves of 48 words.
constexpr std::size_t file_size = 194;

/// A header that counts less than its records hold must not make a share wrap.
std::uint16_t share_of(double part, double total)
{
    // 30 of 120 is 0.25 and gives 16383, as the fraction is cut off. The total must not be 0.
    return static_cast<std::uint16_t>(std::min(part / total, 1.0) * full_share);
}

std::uint16_t averaged(double stored, double contests, double current)
{
    // A stored 30000 from 2 contests and a current 60000 give 20000 + 20000 = 40000. With no
    // contests yet, the current share is taken as it is.
    return static_cast<std::uint16_t>(stored * contests / (contests + 1) + current / (contests + 1));
}

} // namespace

void prediction_base::add(const core::band_log& log)
{
    const auto slots = core::tally_by_half_hour(log.qsos);
    core::tally so_far;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // The curves are cumulative, so each slot is compared with the total reached by its end.
        so_far += slots[slot];
        point_data[slot] = averaged(point_data[slot], pred_cnt, share_of(so_far.points, log.h.points));
        qso_data[slot] = averaged(qso_data[slot], pred_cnt, share_of(so_far.qsos, log.h.qso_cnt));
    }
    // Counted last, since the averages above need the number of contests before this one.
    core::count_up(pred_cnt);
}

std::string prediction_base_path()
{
    return core::program_file("STNDATA.QX");
}

loaded_base load_prediction_base()
{
    const auto path = prediction_base_path();
    const auto opened = platform::file::open_for_reading(path);
    if (!opened)
        return {platform::state_of_file(path) == platform::file_state::missing ? base_result::missing
                                                                               : base_result::unreadable};
    // Every value of every field is a possible one, so only the size can tell a damaged base.
    if (opened->size() != file_size)
        return {base_result::damaged};
    const auto contents = opened->read(0, file_size);
    if (!contents)
        return {base_result::unreadable};
    // The read may bring less than the size announced, and the fields below need the full length.
    if (contents->size() != file_size)
        return {base_result::damaged};

    core::byte_reader file(*contents);
    // Count, points, QSOs: write_prediction_base() keeps the same order.
    prediction_base base{.pred_cnt = file.u16()};
    for (auto* curve : {&base.point_data, &base.qso_data})
        std::ranges::generate(*curve, [&] { return file.u16(); });
    return {base_result::ok, base};
}

std::optional<prediction_base> read_prediction_base()
{
    auto loaded = load_prediction_base();
    return loaded.result == base_result::ok ? std::optional(loaded.base) : std::nullopt;
}

bool write_prediction_base(const prediction_base& base)
{
    core::byte_writer file;
    file.u16(base.pred_cnt);
    for (const auto* curve : {&base.point_data, &base.qso_data})
        for (const auto share : *curve)
            file.u16(share);
    return platform::save_file(prediction_base_path(), file.bytes());
}

} // namespace maps
