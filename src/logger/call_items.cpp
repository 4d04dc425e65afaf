/*
 * Builds the callsign of the current QSO out of pieces typed in any order: a beginning, a suffix,
 * a country prefix or an addition. Each piece is merged with what parts_of() reads back from the
 * entry, and placeholders stand for what is still unknown. call_incomplete records which half is
 * there. Once both are, do_call() stores the call and then checks the country, looks for a dupe or
 * a known station, and adjusts the locator.
 */
#include "logger/call_items.h"

#include "core/text.h"
#include "logger/inert.h"
#include "logger/items.h"
#include "logger/locator_items.h"
#include "logger/qso_fields.h"
#include "logger/qso_list.h"
#include "logger/signals.h"

#include <algorithm>

namespace logger {
namespace {

using core::call_parts;
using core::longest_prefix;
using core::qso;

// Stands for the missing half of a call, while unknown_call stands for a whole one.
const std::string unknown_part(3, placeholder);
const std::string unknown_call(6, placeholder);

// Checks each part and the joined call against the room in the QSO's fields. A slash within the
// prefix or the call is refused, since slashes separate the parts.
bool fits(const call_parts& parts)
{
    return parts.prefix.size() <= longest_prefix && parts.call.size() <= decltype(qso::barecall)::capacity &&
           parts.full().size() <= decltype(qso::call)::capacity &&
           !core::contains(parts.prefix + parts.call, "/");
}

/// False, after a beep, if it does not fit.
bool store_call(entry_state& entry, const call_parts& parts, call_state state)
{
    // Tested before anything is stored, so a call that does not fit leaves the entry and its state
    // unchanged.
    if (!fits(parts)) {
        beep();
        return false;
    }
    entry.actual_qso.call = parts.full();
    entry.actual_qso.barecall = parts.call;
    entry.call_incomplete = state;
    show_call(entry.actual_qso);
    return true;
}

/// A country prefix that stands alone is shown with placeholders, but they are no bare call: Enter still
/// tests the locator.
void store_country_prefix(entry_state& entry, call_parts parts)
{
    // Copied first because store_call() overwrites it with the placeholders.
    const auto barecall = entry.actual_qso.barecall;
    if (entry.call_incomplete == call_state::nothing)
        parts.call = parts.prefix.empty() && parts.add.empty() ? "" : unknown_call;
    if (store_call(entry, parts, entry.call_incomplete) && barecall.empty())
        entry.actual_qso.barecall = barecall;
}

// DL1ABC passes. DLABC fails because it has letters only, DL1 because it does not end in a letter,
// and a prefix of digits only is refused too.
bool looks_like_callsign(const call_parts& parts)
{
    const bool numeric_prefix = !parts.prefix.empty() && core::all_digits(parts.prefix);
    return parts.prefix.size() <= longest_prefix && !numeric_prefix && !core::all_letters(parts.call) &&
           core::is_letter(parts.call.back());
}

/// Behind the last digit, or without one behind the last character that is no letter.
std::size_t start_of_suffix(std::string_view barecall)
{
    auto last = std::find_if(barecall.rbegin(), barecall.rend(), core::is_digit);
    if (last == barecall.rend())
        last = std::find_if_not(barecall.rbegin(), barecall.rend(), core::is_letter);
    // The distance from the reverse end is the index behind the character found: 3 for DL1ABC, 4
    // for 3DA0RS, and 0 if there are only letters.
    return static_cast<std::size_t>(barecall.rend() - last);
}

void check_country(const workspace& work)
{
    const auto* const country = work.actual_prefix();
    show_country(country);
    if (country == nullptr)
        warn(work.config, signal::alarm, "Mistake in prefix",
             "The entered prefix is unknown. Please check it.");
    else if (country->worked == 0)
        give_signal(work.config, signal::success);
}

void report_dupe(workspace& work, const qso& earlier)
{
    erase_news();
    show_worked_before();
    print_qso(work, earlier.barecall, true);
    warn(work.config, signal::dupe, "Dupe-QSO",
         core::format("Station %s has been logged before!", earlier.call.c_str()));
}

void look_up_station(workspace& work)
{
    const auto& entry = work.entry();
    // The normalised call is tried first and the call as entered only if that finds nothing.
    auto station = find_station(core::make_norm_call(entry.actual_qso.call));
    if (!station)
        station = find_station(entry.actual_qso.call);
    if (!station)
        return;
    const auto locator = station->locator.view().substr(0, core::locator_length);
    // A typed locator is never replaced. One set here is marked as looked up, so that do_call()
    // can drop it when the call changes.
    if (core::valid_locator(locator) && entry.locator_state != locator_source::typed)
        calc_loc(work, locator, locator_source::looked_up);
    give_signal(work.config, signal::success);
}

/// Names the country as soon as the beginning of the callsign tells it, without a signal.
void preview_country(const workspace& work)
{
    const auto parts = parts_of(work.entry().actual_qso);
    if (parts.call.empty() || parts.call.starts_with(placeholder))
        erase_country();
    else
        show_country(work.log().countries.find_prefix(parts.country_part()));
}

void toggle_country_prefix(workspace& work, std::string_view prefix)
{
    auto& entry = work.entry();
    auto parts = parts_of(entry.actual_qso);
    // Entering the same prefix a second time takes it away.
    const bool repeated = parts.prefix == prefix;
    parts.prefix = repeated ? "" : prefix;
    if (entry.call_incomplete != call_state::complete) {
        store_country_prefix(entry, parts);
        preview_country(work);
        return;
    }
    // do_call() would put back a prefix that the QSO still has.
    if (repeated)
        store_country_prefix(entry, parts);
    do_call(work, parts);
}

} // namespace

// Empty parts are filled from the entry, so this can add or replace a prefix or an addition but
// not remove one. A call that is refused leaves the entry as it was.
void do_call(workspace& work, call_parts parts)
{
    auto& entry = work.entry();
    const auto current = parts_of(entry.actual_qso);
    if (parts.prefix.empty())
        parts.prefix = current.prefix;
    if (parts.add.empty())
        parts.add = current.add;
    if (!looks_like_callsign(parts) || !store_call(entry, parts, call_state::complete))
        return;

    check_country(work);
    // A looked-up locator belonged to the former call. It has to go before the new lookup, which
    // may find none.
    if (entry.locator_state == locator_source::looked_up)
        drop_locator(entry);
    // The search takes the call without prefix and addition, so DL1ABC/P is looked for as DL1ABC.
    if (const auto* const earlier = work.log().find_qso(parts.call))
        report_dupe(work, *earlier);
    else
        look_up_station(work);
    fit_locator_to_call(work);
}

void do_suffix(workspace& work, std::string_view item)
{
    auto& entry = work.entry();
    const auto typed = split_at_slash(item);
    const std::string letters(typed.before);
    auto parts = parts_of(entry.actual_qso);
    if (!typed.behind.empty())
        parts.add = typed.behind;

    const auto state = entry.call_incomplete;
    if (state == call_state::complete || state == call_state::prefix_only) {
        // A complete call keeps all up to its last digit, so DL1ABC with the suffix XY becomes
        // DL1XY. A call with only its beginning is cut at the first placeholder.
        const auto kept =
            state == call_state::complete ? start_of_suffix(parts.call) : parts.call.find(placeholder);
        parts.call = parts.call.substr(0, kept) + letters;
        do_call(work, parts);
    } else {
        parts.call = unknown_part + letters;
        store_call(entry, parts, call_state::suffix_only);
    }

    // Comes after do_call(), so the list ends up showing all logged calls that contain the
    // letters, even behind a dupe.
    if (std::ranges::any_of(work.log().qsos,
                            [&](const qso& logged) { return core::contains(logged.barecall, letters); }))
        print_qso(work, '*' + letters + '*', true);
}

void do_prefix(workspace& work, std::string_view item)
{
    // "OE/DL1" sets the prefix OE and the beginning DL1. "DL/" has nothing behind the slash, so it
    // is kept whole and switches the country prefix DL.
    const auto typed = split_at_slash(item);
    const bool with_country = !typed.behind.empty();
    const std::string beginning(with_country ? typed.behind : item);
    if (beginning.ends_with('/')) {
        toggle_country_prefix(work, beginning.substr(0, beginning.size() - 1));
        return;
    }

    auto& entry = work.entry();
    auto parts = parts_of(entry.actual_qso);
    if (with_country)
        parts.prefix = typed.before;

    // Read before storing, because store_call() changes the state and the test at the end needs
    // the former one.
    const auto state = entry.call_incomplete;
    if (state == call_state::complete || state == call_state::suffix_only) {
        parts.call.replace(0, start_of_suffix(parts.call), beginning);
        do_call(work, parts);
    } else {
        parts.call = beginning + unknown_part;
        store_call(entry, parts, call_state::prefix_only);
    }
    if (state != call_state::complete)
        preview_country(work);
}

// The item starts with its separator and must not be empty: "/P" adds P, and a second "/P" removes
// it. The removal is stored directly because do_call() would put the old addition back.
void do_add(entry_state& entry, std::string_view item)
{
    const auto addition = item.substr(1);
    if (addition.size() > core::longest_addition)
        return;
    auto parts = parts_of(entry.actual_qso);
    const bool repeated = parts.add == addition;
    parts.add = repeated ? "" : addition;
    if (entry.call_incomplete == call_state::nothing)
        parts.call = repeated && parts.prefix.empty() ? "" : unknown_call;
    store_call(entry, parts, entry.call_incomplete);
}

call_parts parts_of(const qso& contact)
{
    const auto call = contact.call.view();
    // An empty bare call is found at the very end, so a country prefix that stands alone is still
    // recovered below.
    const auto start = call.rfind(contact.barecall);
    auto parts = core::splitcall(call);
    if (!parts.call.empty() || start == std::string_view::npos)
        return parts;
    // Cuts around the bare call where splitcall() names none: with three placeholders behind DL1
    // in OE/DL1.../P, this gives OE, the bare call and P.
    return {std::string(split_at_slash(call.substr(0, start)).before), contact.barecall.c_str(),
            std::string(split_at_slash(call.substr(start)).behind)};
}

} // namespace logger
