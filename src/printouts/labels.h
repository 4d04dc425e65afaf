#pragma once

// QSL labels for an ESC/P printer. The bytes must reach it untranslated.

#include "core/records.h"
#include "printouts/contest_date.h"
#include "printouts/label_params.h"

#include <string>

namespace printouts {

/// What all labels of a run share.
struct pdata {
    contest_date date;
    /// The band, in MHz.
    std::uint32_t qrg = 0;
    /// The own station.
    core::fixed_text<14> call;
    core::fixed_text<7> loc;
};

/// Whether a label asks for a card or thanks for one.
enum class qsl_wish { tnx = 0, pse = 1 };

/// QSL also positions the head at 0, where RESOLVA leaves it alone, and starts a run with one command fewer.
enum class label_dialect { resolva, qsl };

/// Collects the bytes for the printer.
class label_printer {
public:
    /// The parameters come from convert_print_params().
    label_printer(const pparams& converted, label_dialect dialect) : pp_(converted), dialect_(dialect) {}

    /// The corners of one label and of its print area, and the start of the next. It needs no run.
    void test_print();

    void start_run();
    /// One label, and the feed to the next.
    void print(qsl_wish wish, const core::qso& q, const pdata& pd);
    void end_run();

    /// The bytes collected since the last call.
    [[nodiscard]] std::string take();

private:
    /// Feeds the paper ("vertikaler Vorschub").
    void vertvor(int value);
    /// Moves the head to a position, in 1/60 inch.
    void horzvor(int value);

    void print_at(int position, std::string_view text);
    /// Where a line of so many characters starts.
    int centred(std::size_t characters) const;

    pparams pp_;
    label_dialect dialect_;
    std::string bytes_;
};

} // namespace printouts
