#pragma once

// What the summary sheet says of the station. It is kept beside the band's contest file, one line per field.

#include <string>
#include <string_view>

namespace printouts {

/// In the order of the file.
struct summary_data {
    /// The competition, its date as free text, and the section entered.
    std::string wettbewerb;
    std::string datum;
    std::string gruppe;
    /// The licence class, the club, and S or M for single or multi operator.
    std::string klasse;
    std::string DOK;
    std::string modus;
    /// The responsible amateur: name, street, postcode and city.
    std::string name;
    std::string strasse;
    std::string ort;
    /// Transmitter, receiver and antenna.
    std::string sender;
    std::string empfaenger;
    std::string antenne;
    /// The antenna's metres over ground and above sea level.
    std::string ueber_grund;
    std::string ueber_nn;
    /// The output power in watts, and the preamplifier.
    std::string leistung;
    std::string eingangsstufe;

    bool operator==(const summary_data&) const = default;
};

using summary_field = std::string summary_data::*;

/// The most characters that may be typed into the field.
int longest_entry(summary_field field);

/// The .DAT file that belongs to a contest file.
std::string summary_data_path(std::string_view cntname);

/// Missing lines leave their fields empty; the rest of a line that is too long goes into the next field.
summary_data parse_summary_data(std::string_view file_contents);
std::string summary_data_bytes(const summary_data& data);

/// With a line to write on in every empty field.
summary_data with_placeholders(summary_data data);

} // namespace printouts
