#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace printouts {

constexpr std::string_view print_params_file = "PRINTER.QX";

/// The paper steps per inch of printers with 24 and with 9 pins.
constexpr std::uint8_t default_unit = 180;
constexpr std::uint8_t fine_unit = 216;

/// The geometry of the QSL labels. As stored and edited, the lengths are tenths of a millimetre.
/// Converted, the horizontal ones are 1/60 inch and the vertical ones 1/`unit` inch.
struct pparams {
    std::uint8_t unit = 0;
    /// The feed before the first label.
    std::uint16_t vorlauf = 0;
    /// From the paper's left edge to the label's.
    std::uint16_t etikett_rand = 0;
    /// The margins on the label: left, right, top and bottom.
    std::uint16_t linker_rand = 0;
    std::uint16_t rechter_rand = 0;
    std::uint16_t oberer_rand = 0;
    std::uint16_t unterer_rand = 0;
    /// The label's width and height.
    std::uint16_t breite = 0;
    std::uint16_t hoehe = 0;
    /// The gap between two labels.
    std::uint16_t abstand = 0;

    /// What the margins leave; never negative.
    int usable_width() const;
    int usable_height() const;

    bool operator==(const pparams&) const = default;
};

/// A label of 89.0 by 36.1 mm at the paper's edge.
pparams set_def_params();

/// None if the file can't be opened. A line that is missing, and a `unit` of 0, take the default.
std::optional<pparams> get_print_params(std::string_view path);

[[nodiscard]] bool save_print_params(std::string_view path, const pparams& pp);

/// The lengths as stored, in the printer's steps. A `unit` of 0 is taken as the default.
pparams convert_print_params(const pparams& pp1);

} // namespace printouts
