#pragma once

#include "core/records.h"
#include "printouts/print_style.h"
#include "printouts/summary_data.h"
#include "printouts/text_stream.h"

namespace printouts {

/// The cover page of an entry, ended by a form feed: the station, the claimed score and room for signatures.
void print_summary_sheet(text_stream& f, const print_style& style, const core::header& h,
                         const summary_data& data);

} // namespace printouts
