/*
 * Sorts a band's QSOs into arrays of tallies by hour, half hour, direction or distance. Each
 * function makes one pass, turns a QSO's value into an index and lets tally::add() count it there,
 * leaving out what has no valid index. The tallies by hour and by distance also leave out QSOs
 * without points; the other two count them. percent_text() formats a share of a total.
 */
#include "core/tallies.h"

#include "core/text.h"

namespace core {

void tally::add(const qso& contact)
{
    ++qsos;
    points += contact.points;
}

tally& tally::operator+=(const tally& other)
{
    qsos += other.qsos;
    points += other.points;
    return *this;
}

std::array<tally, hours_per_day> tally_by_hour(std::span<const qso> qsos)
{
    std::array<tally, hours_per_day> hours;
    for (const auto& contact : qsos)
        if (contact.points != 0 && valid_hour(contact.hour))
            hours[contact.hour].add(contact);
    return hours;
}

std::array<tally, half_hour_slots> tally_by_half_hour(std::span<const qso> qsos)
{
    std::array<tally, half_hour_slots> slots;
    for (const auto& contact : qsos)
        if (valid_hour(contact.hour))
            slots[half_hour_slot(contact.hour, contact.min)].add(contact);
    return slots;
}

std::array<tally, direction_sectors> tally_by_direction(std::span<const qso> qsos)
{
    std::array<tally, direction_sectors> sectors;
    // Integer division: 47 degrees fall into sector 9, which covers 45 to 49. A direction of 360
    // or more gives 72 or higher and is left out.
    for (const auto& contact : qsos)
        if (const int sector = contact.direction / sector_degrees; sector < direction_sectors)
            sectors[sector].add(contact);
    return sectors;
}

std::array<tally, distance_classes> tally_by_distance(std::span<const qso> qsos)
{
    std::array<tally, distance_classes> classes;
    for (const auto& contact : qsos)
        if (contact.points != 0)
            classes[std::min(contact.points / distance_class_km, distance_classes - 1)].add(contact);
    return classes;
}

std::string percent_text(std::uint32_t part, std::uint32_t total)
{
    // The long double factor keeps the product from overflowing 32 bits, as a large part times 100
    // would.
    const float percent = total == 0 ? 0 : static_cast<float>(part * 100.0L / total);
    return percent >= 10 ? format("(%2.1f%%)", percent) : format("( %1.1f%%)", percent);
}

} // namespace core
