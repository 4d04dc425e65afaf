/*
 * Lets the operator edit the label geometry in place. A table ties each caption and position to a
 * member of the parameters, and one loop turns it into number fields; the printer's unit has a
 * field of its own, because only two values are allowed. That restriction is applied when the
 * field is stored and once more after the form has ended.
 */
#include "evaluation/label_form.h"

#include "core/text.h"
#include "dialogs/value_field.h"
#include "services/prompt.h"

namespace evaluation {

using namespace services;
using printouts::pparams;

namespace {

// `value` is a pointer to a member, so the constant table can name a field before there is an
// object; `pp.*value` joins the two.
struct length_field {
    int y;
    std::string_view label;
    int x;
    std::uint16_t pparams::*value;
};

// Lengths are in tenths of a millimetre: 355 is 35.5 mm, and the four digits of a field reach
// 999.9 mm.
constexpr length_field lengths[] = {
    {5, "Single forward before printing:", 55, &pparams::vorlauf},
    {7, "Space between edge of paper and left edge of label:", 55, &pparams::etikett_rand},
    {9, "Left margin on the label:", 32, &pparams::linker_rand},
    {11, "Right margin on the label:", 32, &pparams::rechter_rand},
    {13, "Upper margin on the label:", 32, &pparams::oberer_rand},
    {15, "Bottom margin on the label:", 32, &pparams::unterer_rand},
    {18, "Width of the label:", 23, &pparams::breite},
    {20, "Height of label:", 23, &pparams::hoehe},
    {23, "Vertical space between labels:", 36, &pparams::abstand},
};

// Takes an int so that the comparison comes before any narrowing: 472 typed in the field would
// otherwise wrap to 216. Whatever is not the fine unit becomes the default one.
std::uint8_t possible_unit(int unit)
{
    return unit == printouts::fine_unit ? printouts::fine_unit : printouts::default_unit;
}

void add_unit_field(form& dialog, std::uint8_t& unit)
{
    dprint(2, 2, menucol, "Smallest paper forward of the used printer:                1/");
    dprint(68, 2, menucol, "Inch");
    dprint(2, 3, menucol, "(Only 1/180 inch or 1/216 inch possible!)");
    dialogs::add_value_field(
        dialog, {63, 2, 3, dialogs::number_entry}, [&unit] { return std::to_string(unit); },
        [&unit](const std::string& text) { unit = possible_unit(core::to_number(text)); });
}

} // namespace

void print_params(pparams& pp)
{
    const auto page = make_page({32, 0, "Print-parameters"}, menuinvcol);
    form dialog(form::stray_key::is_ignored);
    add_unit_field(dialog, pp.unit);
    for (const auto& [y, label, x, value] : lengths) {
        dprint(2, y, menucol, label);
        // The number has four cells and one for the cursor, so x + 6 leaves a blank before the
        // unit.
        dprint(x + 6, y, menucol, "1/10 Millimeter");
        dialogs::add_number_field(dialog, x, y, pp.*value);
    }
    dialog.add_ok_button({64, 20, "OK"});
    static_cast<void>(dialog.run());
    // The file may hold any unit, and Esc in the first field leaves it unchecked.
    pp.unit = possible_unit(pp.unit);
}

} // namespace evaluation
