/*
 * Builds the printer's byte stream for a run of labels: commands and text are appended to one
 * buffer, which take() hands over. A run is start_run(), print() for each label and end_run().
 * Each label ends with the feed to the top of the next, so the feeds must add up exactly or the
 * error grows from label to label. Horizontal lengths are read as 1/60 inch and vertical ones as
 * 1/`unit` inch.
 */
#include "printouts/labels.h"

#include "core/text.h"

#include <algorithm>
#include <utility>

namespace printouts {
namespace {

using core::cp437;
using core::format;

std::string command(char letter, int value)
{
    // Built from a list, not a C string, because the value may be a zero byte that belongs to the
    // command.
    return {'\x1B', letter, static_cast<char>(value)};
}

const auto letter_quality = command('x', '1');
const auto proportional_off = command('p', 0);
const auto double_width_on = command('W', 1);
const auto double_width_off = command('W', 0);
const auto run_begins = command('~', 1);
const auto run_ends = command('~', 0) + '\xFF';
constexpr std::string_view twelve_per_inch = "\x1BM";

/// In 1/60 inch.
constexpr int character_width = 5;
constexpr int greeting_indent = 10;

struct line_feeds {
    int around_table;
    int within_table;
    int greeting;

    // The feeds that print() makes between its lines apart from the spare height: 177 steps at 180
    // per inch, 212 at 216.
    int needed() const { return 2 * around_table + within_table + 2 * greeting; }
};

line_feeds feeds_for(std::uint8_t unit)
{
    // Both sets are about the same distances: 45/180 and 54/216 are each a quarter of an inch. Any
    // unit but the fine one gets the first set.
    return unit == fine_unit ? line_feeds{54, 32, 36} : line_feeds{45, 27, 30};
}

const char* mode_of(std::string_view rst_TX)
{
    // " 59" is SSB, "59A" is AUR and "599" is CW, padded to three characters to keep the table's
    // columns.
    if (rst_TX.starts_with(' '))
        return "SSB";
    return rst_TX.size() > 2 && rst_TX[2] == 'A' ? "AUR" : " CW";
}

std::string table_row(const core::qso& q, const pdata& pd)
{
    return format("%s  %02d:%02d   %s    %u  %ukm", pd.date.at_hour(q.hour).text().c_str(), q.hour, q.min,
                  mode_of(q.rst_TX), pd.qrg, q.points);
}

std::string exchanges(const core::qso& q)
{
    return format("ur number: %s  my number: %s%03d", std::string(core::trim_left(q.rst_RX)).c_str(),
                  std::string(core::trim_left(q.rst_TX)).c_str(), q.nr);
}

} // namespace

// Marks the corners of the label and of its usable area, then the top edge of the next label with
// a short stroke.
void label_printer::test_print()
{
    const auto corners = [this](int left, int width, const char* left_corner, const char* right_corner) {
        print_at(left, cp437(left_corner));
        print_at(left + width, cp437(right_corner));
    };
    const int area_left = pp_.etikett_rand + pp_.linker_rand;

    vertvor(pp_.vorlauf);
    corners(pp_.etikett_rand, pp_.breite, "┌", "┐");
    vertvor(pp_.oberer_rand);
    corners(area_left, pp_.usable_width(), "┌", "┐");
    vertvor(pp_.usable_height());
    corners(area_left, pp_.usable_width(), "└", "┘");
    vertvor(pp_.unterer_rand);
    corners(pp_.etikett_rand, pp_.breite, "└", "┘");
    vertvor(pp_.abstand);
    print_at(pp_.etikett_rand, cp437("───"));
}

void label_printer::start_run()
{
    bytes_.append(letter_quality).append(run_begins);
    if (dialect_ == label_dialect::resolva)
        bytes_.append(letter_quality);
    bytes_.append(twelve_per_inch).append(proportional_off);
    vertvor(pp_.vorlauf);
}

void label_printer::print(qsl_wish wish, const core::qso& q, const pdata& pd)
{
    constexpr std::string_view addressed = "To Radio: ";
    constexpr std::string_view confirmation = "I'm happy to cfm our contest-QSO:";
    constexpr std::string_view table_head = "  Date     UTC    Mode   MHz   QRB ";
    const auto numbers = exchanges(q);
    const auto feed = feeds_for(pp_.unit);
    // Shared out above and below the table. With `spare % 2` added at the end, a label advances by
    // exactly its height and gap, provided its usable height is at least needed().
    const int spare = std::max(pp_.usable_height() - feed.needed(), 0);
    const int greeting_left = pp_.etikett_rand + pp_.linker_rand + greeting_indent;

    vertvor(pp_.oberer_rand);
    // The call counts twice since it is printed in double width.
    print_at(centred(addressed.size() + 2 * q.call.size()), addressed);
    bytes_.append(double_width_on).append(q.call.view()).append(double_width_off);
    vertvor(spare / 2);
    print_at(centred(confirmation.size()), confirmation);
    vertvor(feed.around_table);
    print_at(centred(table_head.size()), table_head);
    vertvor(feed.within_table);
    // Centred by the head's length, not the row's own, so that the columns stay under their
    // titles.
    print_at(centred(table_head.size()), table_row(q, pd));
    vertvor(feed.around_table);
    print_at(centred(numbers.size()), numbers);
    vertvor(spare / 2);
    print_at(greeting_left, wish == qsl_wish::pse ? "pse QSL!" : "tnx fer QSL!");
    vertvor(feed.greeting);
    print_at(greeting_left, format("VY 73 de %s in %s", pd.call.c_str(), pd.loc.c_str()));
    vertvor(feed.greeting);
    vertvor(spare % 2);
    vertvor(pp_.unterer_rand);
    vertvor(pp_.abstand);
}

void label_printer::end_run()
{
    bytes_ += run_ends;
}

std::string label_printer::take()
{
    // Leaves the buffer empty, so the next call returns only what was added since.
    return std::exchange(bytes_, {});
}

void label_printer::vertvor(int value)
{
    // The command carries its feed in one byte, so longer ones are split: 255 at unit 180 becomes
    // 180 and 75. The unit must not be 0, or the loop would not end.
    for (; value > 0; value -= pp_.unit)
        bytes_ += command('J', std::min<int>(value, pp_.unit));
}

void label_printer::horzvor(int value)
{
    if (value != 0 || dialect_ == label_dialect::qsl)
        bytes_ += command('$', value) + static_cast<char>(value >> 8);
}

void label_printer::print_at(int position, std::string_view text)
{
    horzvor(position);
    bytes_ += text;
}

int label_printer::centred(std::size_t characters) const
{
    // With 210 usable, 33 characters take 165 and start 22 past the left margin. Text too wide
    // starts at the margin.
    const int width = static_cast<int>(characters) * character_width;
    return pp_.etikett_rand + pp_.linker_rand + std::max(pp_.usable_width() - width, 0) / 2;
}

} // namespace printouts
