/*
 * Asks the operator what to print and how, and shows the chosen label sizes. The public functions
 * are built on ask(), which prints a question and reads one line, and on helpers that repeat the
 * question until the answer is in range. Only the sorting question reads single keys. The end of
 * the input travels up as an empty optional, so a set of answers is returned complete or not at
 * all. Lengths are held in tenths of a millimetre and become millimetres only for display.
 */
#include "utilities/qsl_dialogue.h"

#include "core/text.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/standard_input.h"

#include <array>

namespace utilities {
namespace {

using platform::print;
using printouts::pparams;

// Limits each line that ask() reads, patterns as well as numbers.
constexpr std::size_t longest_answer = 19;
/// The years from this one to 99 are of the last century.
constexpr int first_year = 94;

// The pointer to member tells which parameter the answer goes to, so one loop in
// ask_print_params() can serve all lengths.
struct length_question {
    std::uint16_t pparams::*field;
    const char* text;
    bool may_be_zero = true;
};

// The questions are asked in this order. Width and height are the ones that may not be 0, as a
// label needs some size; for the others <CR> gives 0.
constexpr std::array<length_question, 9> length_questions{{
    {&pparams::vorlauf,
     " Einmaliger Blattvorschub zu Beginn des Ausdrucks\n (in 1/10 Millimetern, <CR> = 0): "},
    {&pparams::etikett_rand, " Linker Blattrand (in 1/10 Millimetern, <CR> = 0): "},
    {&pparams::linker_rand,
     " Abstand zwischen linkem Rand des Etiketts und Druckbereich\n (In 1/10 Millimetern, <CR> = 0): "},
    {&pparams::rechter_rand,
     " Abstand zwischen Druckbereich und rechtem Rand des Etiketts\n (In 1/10 Millimetern, <CR> = 0): "},
    {&pparams::oberer_rand,
     " Abstand zwischen oberem Rand des Etiketts und Druckbereich\n (In 1/10 Millimetern, <CR> = 0): "},
    {&pparams::unterer_rand,
     " Abstand zwischen Druckbereich und unterem Rand des Etiketts\n (In 1/10 Millimetern, <CR> = 0): "},
    {&pparams::breite, " Breite des gesamten Etiketts (in 1/10 Millimetern): ", false},
    {&pparams::hoehe, " Höhe der gesamten Etiketts (in 1/10 Millimetern): ", false},
    {&pparams::abstand, " Vertikaler Abstand der Etiketten (in 1/10 Millimetern, <CR> = 0): "},
}};

/// Ends the line of the question that was left open.
std::nullopt_t end_of_input()
{
    // The cursor still stands behind the question, so without this the next output would continue
    // on the same line.
    print("\n");
    return std::nullopt;
}

std::optional<std::string> ask(const char* question)
{
    print("%s", question);
    const auto answer = platform::read_line(longest_answer);
    return answer ? answer : end_of_input();
}

std::optional<std::string> ask_pattern(const char* question)
{
    const auto answer = ask(question);
    if (!answer)
        return std::nullopt;
    // <CR> alone becomes the pattern that matches everything. Other answers are put in upper case
    // before they are compared with calls and locators.
    return answer->empty() ? "*" : core::upper(*answer);
}

/// An answer that is no number counts as 0.
std::optional<int> ask_number(const char* question, int least, int most)
{
    // The question is repeated until the value lies within both limits. As <CR> counts as 0, it is
    // accepted only where least is 0 or below.
    while (const auto answer = ask(question))
        if (const int value = core::to_number(*answer); value >= least && value <= most)
            return value;
    return std::nullopt;
}

/// Here 0 is the year 2000, so it has to be typed.
std::optional<std::uint8_t> ask_date_part(const char* question, auto is_valid)
{
    while (const auto answer = ask(question)) {
        const auto value = static_cast<std::uint8_t>(core::to_number(*answer));
        // "0" and "00" are taken as a typed zero, also after leading blanks. <CR> or letters give
        // 0 as well, but without the digit, so the question comes again. Whether a typed zero will
        // do is up to is_valid: it fits a year, but not a day or month.
        if ((value != 0 || core::trim_left(*answer).starts_with('0')) && is_valid(value))
            return value;
    }
    return std::nullopt;
}

double millimetres(int tenths)
{
    return tenths / 10.0;
}

} // namespace

std::optional<qsl_mask> ask_qso_mask()
{
    print(" Zuerst kann eingeschränkt werden, für welche QSOs QSL-Karten gedruckt\n"
          " werden sollen. Wird immer mit <CR> geantwortet, werden ALLE QSOs ausgedruckt.\n"
          " Alle gemachten Angaben müssen auf ein QSO GLEICHZEITIG zutreffen, damit es\n"
          " ausgedruckt wird! (UND-Verknüpfung)\n");
    const auto call = ask_pattern(" Callmaske (z.B. \"SM1*\" oder \"*0ABC\" wie mit DOS-Wildcards): ");
    if (!call)
        return std::nullopt;
    const auto locator = ask_pattern(" Locatormaske (z.B. \"JN49*\"): ");
    if (!locator)
        return std::nullopt;
    // 65534 is the highest limit accepted; 0 leaves the distance open.
    const auto distance = ask_number(" Mindestentfernung in Kilometern (<CR> = 0km): ", 0, UINT16_MAX - 1);
    if (!distance)
        return std::nullopt;
    return qsl_mask{*call, *locator, *distance};
}

std::optional<bool> ask_whether_sorted()
{
    print(" Soll der Ausdruck alphabetisch sortiert erfolgen? (J/N) ");
    // Keys other than J and N are ignored without a new prompt. Small letters count too, and the
    // accepted key is printed in upper case.
    while (const auto pressed = platform::read_single_key()) {
        if (const char answer = core::upper(*pressed); answer == 'J' || answer == 'N') {
            print("%c\n", answer);
            return answer == 'J';
        }
    }
    return end_of_input();
}

std::optional<printouts::contest_date> ask_contest_date()
{
    const auto day = ask_date_part(" Tag des Kontests (1..31): ", [](int n) { return n >= 1 && n <= 31; });
    if (!day)
        return std::nullopt;
    const auto month =
        ask_date_part(" Monat des Kontests (1..12): ", [](int n) { return n >= 1 && n <= 12; });
    if (!month)
        return std::nullopt;
    // Only two digits are kept, so 2025 becomes 25.
    const int this_year = platform::now().year % 100;
    // With 25 as the current year, 0 to 25 and 94 to 99 are valid, while 26 to 93 are asked again.
    // The formatted text is a temporary, but it lives until the whole call has ended, so c_str()
    // stays valid through all repeats.
    const auto year = ask_date_part(core::format(" Jahr des Kontests (94..%02d): ", this_year).c_str(),
                                    [&](int n) { return n <= this_year || (n >= first_year && n <= 99); });
    if (!year)
        return std::nullopt;
    return printouts::contest_date{*day, *month, *year};
}

std::optional<std::uint32_t> ask_frequency()
{
    // The lower limit of 1 makes <CR> ask again and keeps the conversion to an unsigned number
    // free of negative values.
    return ask_number(" Frequenz des benutzten Bandes in MHz (144, 432, 1296...): ", 1, INT32_MAX);
}

std::optional<pparams> ask_print_params()
{
    print("\n Druckdaten:\n\n");
    // The upper limit lets the answer fit the 8 bits of the unit. Values other than 180 and 216
    // are accepted as well, and 0 stands for the default.
    const auto unit =
        ask_number(" Kleinster vertikaler Vorschub in 1/xx Inch (180 oder 216), <CR> = 180): ", 0, UINT8_MAX);
    if (!unit)
        return std::nullopt;

    pparams pp{.unit = *unit != 0 ? static_cast<std::uint8_t>(*unit) : printouts::default_unit};
    for (const auto& question : length_questions) {
        // The upper limit is what lets the cast to 16 bits below keep the value.
        const auto length = ask_number(question.text, question.may_be_zero ? 0 : 1, UINT16_MAX);
        if (!length)
            return std::nullopt;
        pp.*question.field = static_cast<std::uint16_t>(*length);
    }
    // Shows what the margins leave of the label, so that a wrong entry is noticed before printing.
    print("\n Nutzbare Fläche (Breite x Hoehe): %2.1fmm x %2.1fmm\n", millimetres(pp.usable_width()),
          millimetres(pp.usable_height()));
    return pp;
}

// Used before each print job, so that the operator sees the parameters in force even when they
// came from the file.
void show_print_params(const pparams& pp)
{
    print("\nRänder: rechts %2.1fmm, links %2.1fmm, oben %2.1fmm, unten %2.1fmm\n",
          millimetres(pp.rechter_rand), millimetres(pp.linker_rand), millimetres(pp.oberer_rand),
          millimetres(pp.unterer_rand));
    print("linker Blattrand: %2.1fmm, Etikette: %2.1fmm x %2.1fmm, Druckfläche %2.1fmm x %2.1fmm\n",
          millimetres(pp.etikett_rand), millimetres(pp.breite), millimetres(pp.hoehe),
          millimetres(pp.usable_width()), millimetres(pp.usable_height()));
    print("Etikettenabstand: %2.1fmm, kleinster vertikaler Druckervorschub: 1/%u Inch\n",
          millimetres(pp.abstand), unsigned{pp.unit});
}

} // namespace utilities
