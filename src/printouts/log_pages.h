#pragma once

#include "core/band_log.h"
#include "printouts/print_style.h"
#include "printouts/text_stream.h"

namespace printouts {

/// The band's QSOs on numbered pages, each ended by a form feed. `date` is the contest's, DDMMYY.
void print_log(text_stream& f, const print_style& style, const core::band_log& log, std::string_view date);

} // namespace printouts
