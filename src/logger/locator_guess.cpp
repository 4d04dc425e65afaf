/*
 * Builds whole locators out of partial ones by setting up candidates and taking the one nearest to
 * the own locator. complete_locator() decides by the tail's length whether to guess the field or
 * copy the beginning, and move_into_country() swaps the field afterwards. Nothing is stored here.
 */
#include "logger/locator_guess.h"

#include "core/locator.h"
#include "core/prefixes.h"

#include <cmath>
#include <limits>
#include <vector>

namespace logger {
namespace {

using core::locator_length;

constexpr std::size_t field_length = 2;
constexpr std::size_t square_length = 4;

/// Distances count in whole kilometres, and of equals the first wins.
std::string nearest(std::string_view ownloc, const std::vector<std::string>& candidates)
{
    std::string best;
    double best_qrb = std::numeric_limits<double>::infinity();
    for (const auto& candidate : candidates) {
        const double qrb = core::dist_and_dir(core::loc2coord(ownloc), core::loc2coord(candidate)).dist;
        if (qrb < best_qrb) {
            best = candidate;
            // Only the best distance is cut: after 120.7 the mark is 120, so 120.3 does not
            // replace it but 119.9 does.
            best_qrb = std::trunc(qrb);
        }
    }
    return best;
}

} // namespace

std::string guess_locator(std::string_view ownloc, std::string_view org)
{
    if (ownloc.size() < field_length)
        return {};
    std::vector<std::string> candidates;
    // Sixteen fields, from one before the own to two after it: JO gives IN to LQ.
    for (const int east : {-1, 0, 1, 2})
        for (const int north : {-1, 0, 1, 2})
            candidates.push_back(
                std::string{static_cast<char>(ownloc[0] + east), static_cast<char>(ownloc[1] + north)}.append(
                    org));
    return nearest(ownloc, candidates);
}

std::string complete_locator(std::string_view ownloc, std::string_view previous, std::string_view tail)
{
    // Has to come first, or the subtraction below could wrap for a long tail.
    if (tail.size() >= locator_length)
        return std::string(tail);
    if (tail.size() == locator_length - field_length)
        return guess_locator(ownloc, tail);
    const auto model = previous.empty() ? ownloc : previous;
    // After JO62QM, the tail QN keeps the first four characters and gives JO62QN.
    return std::string(model.substr(0, locator_length - tail.size())).append(tail);
}

std::string move_into_country(std::string_view ownloc, const core::countryinfo* country, std::string_view loc)
{
    std::vector<std::string> candidates;
    if (country != nullptr && loc.size() == locator_length)
        for (const auto square : core::items_of(country->valid_squares))
            if (square.size() == square_length && square.ends_with(core::square_of(loc).substr(field_length)))
                candidates.push_back(std::string(square).append(loc.substr(square_length)));
    return candidates.empty() ? std::string(loc) : nearest(ownloc, candidates);
}

} // namespace logger
