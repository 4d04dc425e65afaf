#pragma once

// The sections of a contest report. Only QSOs that score count in those by hour and by distance.

#include "core/band_log.h"
#include "printouts/text_stream.h"

namespace printouts {

/// The general overview.
void allgemein(text_stream& f, const core::band_log& log, std::string_view band);

/// The QSOs over so many kilometres ("grenze": border), and their number.
void qsos_ueber(text_stream& f, const core::band_log& log, std::uint16_t grenze);
std::size_t count_qsos_over(const core::band_log& log, std::uint16_t grenze);

/// QSOs and points hour by hour.
void zeitverlauf(text_stream& f, const core::band_log& log);

/// The countries, ranked by QSOs.
void laender(text_stream& f, const core::band_log& log);

/// The squares ("grossfelder") as a list, as a map, and ranked by QSOs and by points.
void grossfelder_liste(text_stream& f, const core::band_log& log);
void grossfelder_karte(text_stream& f, const core::band_log& log);
void top_ten_grossfelder_qsos(text_stream& f, const core::band_log& log);
void top_ten_grossfelder_punkte(text_stream& f, const core::band_log& log);

/// The best hours ("stunden"): five, and all that tie with the fifth.
void top_five_stunden_qsos(text_stream& f, const core::band_log& log);
void top_five_stunden_punkte(text_stream& f, const core::band_log& log);

/// QSOs and points by distance.
void entfernungen(text_stream& f, const core::band_log& log);

} // namespace printouts
