/*
 * Prints QSL labels for the QSOs of a contest log that match a mask. run() chooses between setting
 * the parameters, a test print and a log. For a log, confirm_log() checks the file, has
 * choose_qsos() filter and sort the contacts, then asks for date and frequency. Both kinds of
 * printing go through print_job(), which gets the parameters, lets a callback fill a label_printer
 * and sends the collected bytes to the printer at once. Input that ends during a question stops
 * the run as a failure.
 */
#include "core/contest_file.h"
#include "core/log_format.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/wildmat.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "printouts/label_order.h"
#include "printouts/labels.h"
#include "utilities/programs.h"
#include "utilities/qsl_dialogue.h"

#include <functional>

namespace utilities {
namespace {

using platform::print;
using platform::printable;
using printouts::label_printer;
using printouts::pparams;
using printouts::print_params_file;

using qsl_entry = core::qso;
using qsl_list = std::vector<qsl_entry>;

// Reports its own failure, so callers only pass the result on.
bool store(const pparams& pp)
{
    if (printouts::save_print_params(print_params_file, pp))
        return true;
    print(" Datei %s kann nicht geschrieben werden!\n\n", printable(print_params_file).c_str());
    return false;
}

bool send(std::string_view bytes)
{
    const auto job = platform::send_to_printer(platform::standard_printer, bytes);
    if (job)
        return true;
    print(" Ausgabe auf den Drucker fehlgeschlagen!\n\n");
    // The failed job may have been written in part, and the operator has to know that before
    // printing again.
    if (job.part_left_in_file)
        print(" Ein Teil davon steht noch in der Datei des Druckers.\n\n");
    return false;
}

/// Prints the job with the stored parameters. Missing ones are asked for, and used even if they can't be
/// stored; stored ones that can't be read stop the job.
bool print_job(const std::function<void(label_printer&)>& job)
{
    const auto stored = printouts::get_print_params(print_params_file);
    // Only missing ones are asked for: those that are there but can't be read would be replaced.
    if (!stored && platform::state_of_file(print_params_file) != platform::file_state::missing) {
        print(" Datei %s kann nicht gelesen werden!\n\n", printable(print_params_file).c_str());
        return false;
    }
    // None here means that the input ended during the questions.
    const auto pp = stored ? stored : ask_print_params();
    if (!pp)
        return false;
    // A failure to store doesn't stop the printing, but it turns the result of the job into false.
    const bool is_stored = stored || store(*pp);
    show_print_params(*pp);

    label_printer printer(printouts::convert_print_params(*pp), printouts::label_dialect::qsl);
    job(printer);
    // send() stands first so that the labels are printed even when is_stored is false; the other
    // way round, && would skip it.
    return send(printer.take()) && is_stored;
}

bool print_labels(const qsl_list& list, const printouts::pdata& run)
{
    return print_job([&](label_printer& printer) {
        printer.start_run();
        for (const auto& contact : list)
            printer.print(printouts::qsl_wish::pse, contact, run);
        printer.end_run();
    });
}

/// The list grows beyond that room if the header has counted too few.
qsl_list alloc_qsl_list(std::size_t room)
{
    qsl_list list;
    // The count only sets the room in advance. How many QSOs are read depends on the file itself.
    list.reserve(room);
    return list;
}

qsl_list select_qsos(core::byte_reader& file, std::size_t qso_cnt, const qsl_mask& mask)
{
    auto list = alloc_qsl_list(qso_cnt);
    // All three conditions must hold. The distance is compared with the points of the QSO, and one
    // exactly at the limit is kept. A mask of 0, "*" and "*" lets any QSO with points of 0 or more
    // through.
    while (const auto contact = core::load_next_qso(file))
        if (contact->points >= mask.least_distance && core::wildmat(contact->call, mask.call) &&
            core::wildmat(contact->locator, mask.locator))
            list.push_back(*contact);
    return list;
}

void sort_qsl_list(qsl_list& list)
{
    printouts::callsort(list, &qsl_entry::call);
}

std::optional<qsl_list> choose_qsos(core::byte_reader& file, std::size_t qso_cnt)
{
    const auto mask = ask_qso_mask();
    // The second question is put only if the first was answered, so a value in sorted also proves
    // that mask has one.
    const auto sorted = mask ? ask_whether_sorted() : std::nullopt;
    if (!sorted)
        return std::nullopt;

    auto list = select_qsos(file, qso_cnt, *mask);
    if (*sorted)
        sort_qsl_list(list);
    const int qsl_count = static_cast<int>(list.size());
    print(" %d QSOs entsprachen den Bedingungen.\n", qsl_count);
    return list;
}

bool confirm_log(const std::string& path)
{
    const auto found = platform::read_file_and_state(path);
    if (found.state != platform::file_state::readable) {
        print(found.state == platform::file_state::missing ? " Datei %s nicht gefunden!\n\n"
                                                           : " Datei %s kann nicht gelesen werden!\n\n",
              printable(path).c_str());
        return false;
    }
    const auto& contents = found.bytes;
    // The version is checked before any QSO is read, because load_next_qso() is called here
    // without a version and older logs are laid out differently.
    if (core::version_of(contents) != core::log_version::current) {
        print(" Datei %s ist kein CNT-File der Version 2!\n\n", printable(path).c_str());
        return false;
    }
    core::byte_reader file(contents);
    // Skips the header so that the reader stands at the first QSO. The header's fields come from
    // read_shown_info(), which is given the path and leaves this reader alone.
    file.take(core::header_size);
    const auto h = core::read_shown_info(path).h;
    print(" %s enthält %u QSOs.\n\n", printable(path).c_str(), unsigned{h.qso_cnt});

    const auto list = choose_qsos(file, h.qso_cnt);
    if (!list)
        return false;
    // No match is a success: there is nothing to print, so date and frequency aren't asked for.
    if (list->empty())
        return true;
    const auto date = ask_contest_date();
    // mhz can only have a value if date has one, which makes *date valid in the next statement.
    const auto mhz = date ? ask_frequency() : std::nullopt;
    return mhz && print_labels(*list, {.date = *date, .qrg = *mhz, .call = h.owncall, .loc = h.ownloc});
}

bool run(const std::string& word)
{
    // The options are compared in upper case, so -set works like -SET. Any other word is taken as
    // the name of a log.
    if (core::upper(word) == "-SET") {
        const auto pp = ask_print_params();
        return pp && store(*pp);
    }
    // The test print needs no log. It still goes through print_job(), so missing parameters are
    // asked for here as well.
    if (core::upper(word) == "-TEST")
        return print_job(&label_printer::test_print);
    return confirm_log(core::file_argument(word, ".CNT"));
}

} // namespace

int qsl(const platform::arguments& words)
{
    print("ZOV-Erezo v1.01, 950429\n\n"
          " Dieses Programm druckt QSL-Karten für eine mit Tarvolin geloggte CNT-Datei.\n\n"
          " Testdruck mit \"QSL -TEST\"\n"
          " Druckparameter einstellen mit \"QSL -SET\"\n");
    if (words.empty()) {
        print("\n Kein Dateiname einer CNT-Datei angegeben!\n\n");
        return failure;
    }
    // Only the first word counts; further ones are ignored.
    return run(words.front()) ? success : failure;
}

} // namespace utilities
