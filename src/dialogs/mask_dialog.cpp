/*
 * Builds a full-page form whose fields write straight into a mask that starts out selecting every
 * QSO. The patterns are edited as text in place, while numbers, limits, times and angles go
 * through value fields that turn text into a number and back. Each helper keeps a reference to its
 * member of the mask, so the mask has to exist for as long as the form runs.
 */
#include "dialogs/mask_dialog.h"

#include "core/contest_day.h"
#include "core/text.h"
#include "dialogs/value_field.h"
#include "services/prompt.h"

#include <algorithm>

namespace dialogs {

using namespace services;

namespace {

constexpr int longest_pattern = 19;

constexpr caption captions[] = {
    {2, 2, "Call-mask (with wildcards):   "},
    {2, 4, "Locator-mask (with wildcards):   "},
    {2, 6, "contest-number:        above         and below or equal        (MAX=highest)"},
    {2, 8, "Time:   later than     :    , earlier than    :"},
    {2, 10, "Distance:   between        km and       km  (MAX=farest QSO)"},
    {2, 12, "Angle:  between       deg. and      deg."},
    {1, 20, "Here you can select the QSOs you want to work with."},
    {1, 21, "All properties have to fit to a QSO SIMULTANOUSLY to be selected."},
    {1, 22, "(AND-conjunction of fields)"},
    {1, 23, "The defaults will select ALL QSOs."},
};

// Only the call's pattern passes edit::slash, which lets the operator type calls such as DL1ABC/P;
// the locator's passes 0.
void add_pattern(form& dialog, int x, int y, unsigned mode, std::string& pattern)
{
    // The ground is painted one cell wider than the longest pattern, to leave room for the cursor
    // behind it.
    show_field({x, y, longest_pattern + 1}, menuinvcol, "");
    dialog.add_field({x, y, longest_pattern, edit::insert | edit::upper_case | mode}, pattern);
}

void add_upper_limit(form& dialog, int x, int y, std::uint16_t& limit)
{
    // "MAX" is no number, so it reads as 0: no upper limit.
    add_value_field(
        dialog, {x, y, 4, edit::insert | edit::upper_case},
        [&limit] { return limit == core::no_upper_limit ? "MAX" : std::to_string(limit); },
        [&limit](const std::string& text) { limit = static_cast<std::uint16_t>(core::to_number(text)); });
}

// A number out of range is dropped rather than clamped: 24 typed as an hour fails 24 < 24, so the
// old hour stays, and the value field shows it again on leaving.
void add_time_part(form& dialog, int x, int y, int count, std::uint8_t& part)
{
    add_value_field(
        dialog, {x, y, 2, number_entry}, [&part] { return core::format("%02u", part); },
        [&part, count](const std::string& text) {
            if (const int typed = core::to_number(text); typed < count)
                part = static_cast<std::uint8_t>(typed);
        });
}

void add_angle(form& dialog, int x, int y, std::uint16_t& degrees)
{
    add_value_field(
        dialog, {x, y, 3, number_entry}, [&degrees] { return core::format("%03u", degrees); },
        [&degrees](const std::string& text) {
            // Three digits give at most 999, so the cast to 16 bits loses nothing before the
            // comparison. Larger angles are clamped to core::full_circle, unlike the times, which
            // keep their old value.
            degrees = std::min(static_cast<std::uint16_t>(core::to_number(text)), core::full_circle);
        });
}

} // namespace

core::qso_mask query_qso_mask()
{
    const auto page = make_page({32, 0, "  Select QSOs  "});
    for (const auto& each : captions)
        each.paint();
    dfill(whole_row(18), box::horizontal, menucol);

    // Declared before the form, and so destroyed after it, because the form's fields hold
    // references into it.
    core::qso_mask qm;
    form dialog(form::stray_key::is_ignored);
    add_pattern(dialog, 33, 2, edit::slash, qm.call);
    add_pattern(dialog, 36, 4, 0, qm.loc);
    add_number_field(dialog, 33, 6, qm.min_nr);
    add_upper_limit(dialog, 58, 6, qm.max_nr);
    add_time_part(dialog, 22, 8, core::hours_per_day, qm.min_hour);
    add_time_part(dialog, 26, 8, core::minutes_per_hour, qm.min_minute);
    add_time_part(dialog, 45, 8, core::hours_per_day, qm.max_hour);
    add_time_part(dialog, 49, 8, core::minutes_per_hour, qm.max_minute);
    add_number_field(dialog, 23, 10, qm.min_qrb);
    add_upper_limit(dialog, 36, 10, qm.max_qrb);
    add_angle(dialog, 19, 12, qm.min_deg);
    add_angle(dialog, 33, 12, qm.max_deg);
    dialog.add_ok_button({35, 15, "OK"});
    // How the form was left makes no difference, since the fields have already stored their values
    // in the mask.
    static_cast<void>(dialog.run());
    return qm;
}

} // namespace dialogs
