/*
 * Exports a contest log as a text table in SDF or CSV form. run splits the command line into
 * leading options and file names, settles the input and output names, and hands them to
 * export_log. That reads the whole log into memory, turns it into records, has the export bytes
 * built and saves them in one go. Each step that fails prints its own message and ends the run
 * with an outcome, whose number tabulox returns as the exit status.
 */
#include "core/log_format.h"
#include "core/paths.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "printouts/export_lines.h"
#include "utilities/command_line.h"
#include "utilities/programs.h"

#include <algorithm>

namespace utilities {
namespace {

using platform::print;
using platform::printable;
using printouts::export_format;

// The numbers are the program's exit status, since tabulox casts the outcome to int. Scripts may
// depend on them, so a new outcome needs a new number. Asking for examples and giving no file name
// both end as help, and a log that exists but can't be read shares input_missing with one that
// isn't there.
enum class outcome { exported = 0, help = 1, input_missing = 2, not_a_log = 3, output_failed = 4 };

constexpr std::size_t records_per_dot = 10;

// The delimiter is worked out when it is asked for, not when the options are read. So "-CSV -D#"
// and "-D# -CSV" give the same result, and a chosen delimiter wins over the default of either
// format.
struct options {
    bool wants_examples = false;
    export_format format = export_format::sdf;
    std::optional<char> chosen_delimiter;

    bool is_csv() const { return format == export_format::csv; }
    char delimiter() const { return chosen_delimiter.value_or(is_csv() ? ';' : ' '); }
};

void print_usage()
{
    print("Aufruf:\n"
          "  TABULOX [Option1] [Option2] [...] <CNT-File>[.CNT] [ASCII-File][.EXT]\n\n"
          "Optionen (können auch mit '/' eingeleitet werden):\n"
          "  -CSV : Schreibt die ASCII-Datei im CSV-Format. Diese kann z.B. in EXCEL\n"
          "         importiert werden (inklusive Spaltenbeschriftung).\n"
          "         Als Default wird das SDF-Format (ohne Spaltenbeschriftung, Texte in\n"
          "         Anführungszeichen eingeschlossen) ausgegeben.\n"
          "  -Dx  : Legt das Delimiter-Zeichen fest, also das Trennzeichen zwischen den\n"
          "         einzelnen Feldern eines Datensatzes. Default ist ';'. Für 'x' muß\n"
          "         das gewünschte Zeichen angegeben werden.\n"
          "  -DT  : Benutzt das ASCII-Zeichen 9 (TAB) als Trennzeichen.\n"
          "  -DS  : Benutzt genau ein Leerzeichen als Trennzeichen.\n"
          "  -DF  : Benutzt soviele Leerzeichen als Trennzeichen, daß die Felder der\n"
          "         Datensätze genau untereinander stehen (Tabellenform).\n"
          "  -?   : Gibt Beispiele zur Benutzung der Optionen aus.\n\n");
}

void print_examples()
{
    print("Beispiele:\n"
          "  TABULOX SEP94                Exportiert die Datei SEP94.CNT in die Datei\n"
          "                              SEP94.SDF mit dem Trennzeichen ';'.\n\n"
          "  TABULOX -CSV SEP94           Exportiert die Datei SEP94.CNT in die Datei\n"
          "                              SEP94.CSV mit dem Trennzeichen ';' (inklusive\n"
          "                              Spaltentitel).\n\n"
          "  TABULOX -D# SEP94 SEP94.TXT  Exportiert die Datei SEP94.CNT in die Datei\n"
          "                              SEP94.TXT mit dem Trennzeichen '#'.\n\n"
          "  TABULOX /DF /CSV SEP94       Exportiert die Datei SEP94.CNT in die Datei\n"
          "                              SEP94.CSV (In Tabellenform mit Spaltentiteln).\n\n");
}

// Later words override earlier ones, and an option that matches nothing here is passed over
// without a message. The caller must pass option words alone, because the first character of each
// is dropped unseen.
options read_options(const platform::arguments& option_words)
{
    options chosen;
    for (const auto& word : option_words) {
        // In code page 437 a character is one byte, so option[1] below is the whole delimiter even
        // if it is an umlaut. Upper case makes "-csv" and "-df" work, and also means that a letter
        // given as delimiter arrives as a capital.
        const auto option = core::upper(core::cp437(word)).substr(1);
        if (option.starts_with('?'))
            chosen.wants_examples = true;
        else if (option == "CSV")
            chosen.format = export_format::csv;
        else if (option.starts_with('D'))
            chosen.chosen_delimiter = option.size() > 1 ? option[1] : printouts::delimiter::none;
    }
    return chosen;
}

/// Asks less of the identification than the other programs do, so a log with a damaged header can be rescued.
std::optional<core::log_version> lenient_version_of(std::string_view contents)
{
    // Three letters are enough to pass. "CNT1" is read in the first layout, and whatever else
    // follows "CNT" in the current one.
    if (!contents.starts_with("CNT"))
        return std::nullopt;
    return contents.starts_with("CNT1") ? core::log_version::first : core::log_version::current;
}

// The header is skipped unread, so its count of QSOs has no say. Reading goes on until
// load_next_qso finds no further record.
std::vector<core::qso> records_in(std::string_view contents, core::log_version version)
{
    std::vector<core::qso> qsos;
    core::byte_reader file(contents);
    file.take(core::header_size);
    while (const auto contact = core::load_next_qso(file, version))
        qsos.push_back(*contact);
    return qsos;
}

/// Everything from the name's first dot on gives way to the extension, so SEP94.DAT.TXT becomes SEP94.SDF.
/// Dots in the directory don't count.
std::string output_name(std::string_view path, std::string_view ext)
{
    const auto parts = platform::split_path(path);
    const auto file = parts.file();
    // Without a dot, find gives npos and substr takes the whole name, so SEP94 becomes SEP94.SDF
    // just as SEP94.CNT does.
    return parts.folder() + file.substr(0, file.find('.')) + std::string(ext);
}

outcome export_log(const std::string& input, const std::string& output, const options& chosen)
{
    // The log is held open, so that the export can't take its place whatever its name leads to meanwhile.
    const auto log = platform::file::open_for_reading(input);
    // A log that couldn't be opened ends up as missing contents too, so the one check below covers
    // both failures. Behind it, log is known to hold an open file, which the save relies on when
    // it dereferences it.
    const auto contents = log ? platform::read_file(*log) : std::nullopt;
    if (!contents) {
        print(platform::state_of_file(input) == platform::file_state::missing
                  ? "Datei %s nicht gefunden!\n"
                  : "Datei %s kann nicht gelesen werden!\n",
              printable(input).c_str());
        return outcome::input_missing;
    }
    const auto version = lenient_version_of(*contents);
    if (!version) {
        print("Datei %s ist kein CNT-File!\n", printable(input).c_str());
        return outcome::not_a_log;
    }

    const auto qsos = records_in(*contents, *version);
    // The export is complete in memory before the output is touched, so a log that is refused
    // above leaves an existing output file as it was.
    const auto bytes = printouts::export_bytes(chosen.format, chosen.delimiter(), qsos);
    if (!platform::save_file(output, bytes, platform::named_by::person, &*log)) {
        print("Datei %s kann nicht erzeugt werden!\n", printable(output).c_str());
        return outcome::output_failed;
    }
    // Rounded up, so that a last group of fewer than ten still gets its dot: 25 records give (25 +
    // 9) / 10 = 3 dots, 10 give one and an empty log none.
    const std::string dots((qsos.size() + records_per_dot - 1) / records_per_dot, '.');
    print("%s (CNT%d) -> %s\n", printable(input).c_str(), static_cast<int>(*version),
          printable(output).c_str());
    print("%s\n", dots.c_str());
    return outcome::exported;
}

outcome run(const platform::arguments& words)
{
    // Options end at the first word that isn't one. In "TABULOX SEP94 -CSV" the last word is
    // therefore taken as the output name, and the format stays SDF.
    const auto first_name = std::ranges::find_if_not(words, is_option);
    const auto chosen = read_options({words.begin(), first_name});
    const platform::arguments names(first_name, words.end());
    // Examples come before the check for names, so "-?" shows them with or without a log, and no
    // file is exported.
    if (chosen.wants_examples) {
        print_examples();
        return outcome::help;
    }
    if (names.empty()) {
        print_usage();
        return outcome::help;
    }

    const auto input = core::file_argument(names[0], ".CNT");
    // A second name of blanks or dots alone is none, and the export is named after the log.
    const auto named = names.size() > 1 ? core::without_padding(names[1]) : "";
    const auto output = output_name(platform::split_path(named).name.empty() ? input : named,
                                    chosen.is_csv() ? ".CSV" : ".SDF");
    return export_log(input, output, chosen);
}

} // namespace

int tabulox(const platform::arguments& words)
{
    print("\n%s\n", "Tabulox v1.01, 950215");
    return static_cast<int>(run(words));
}

} // namespace utilities
