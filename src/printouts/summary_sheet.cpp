/*
 * Prints the summary sheet as a form, from the boxes at the top to the signatures.
 * print_summary_sheet() first gives empty fields a line to write on, then calls the parts from top
 * to bottom; each appends to the stream, so the order of the calls is the layout of the page.
 * Scores and counts come from the contest header, the rest from the station's data.
 */
#include "printouts/summary_sheet.h"

namespace printouts {
namespace {

void print_head(text_stream& f, const core::header& h)
{
    constexpr int program_name_width = 8;
    // The program name already fills the first eight columns. A title of 40 characters is centred
    // by 20 blanks, so 12 are left to print; the underline below has eight blanks in place of the
    // name.
    const int indent = centring_blanks(h.desc) - program_name_width;
    f.printf("┌────────────────────┐   ┌──┐   ┌──┐\n"
             "│                    │   │  │   │  │\n"
             "└────────────────────┘   └──┘   └──┘\n\n");
    f.printf("Tarvolin%*s%s\n", indent, "", h.desc.c_str());
    f.printf("%*s        %s\n\n\n", indent, "", std::string(h.desc.size(), '_').c_str());
}

// Two calls make one line of the form, and the second ends it. Field widths pad but do not cut, so
// an entry longer than its width pushes the right half out of line.
void print_claim(text_stream& f, const core::header& h, const summary_data& data)
{
    f.printf("     Competition:%23s", data.wettbewerb.c_str());
    f.printf("     Date :%28s\n\n\n", data.datum.c_str());
    f.printf("     Section       :%19s", data.gruppe.c_str());
    f.printf("     Call      :%23s\n\n\n", h.owncall.c_str());
    f.printf("     Licence class:%20s", data.klasse.c_str());
    f.printf("     Club:%29s\n\n\n", data.DOK.c_str());
    f.printf("     Worked squares        :%11d", h.squares);
    f.printf("     Locator:%26s\n\n\n", h.ownloc.c_str());
    f.printf("     Worked countries  :%15d", h.countries);
    f.printf("     Single/Multi (S/M)     :%11s\n\n\n", data.modus.c_str());
    f.printf("     Points per QSO:%19d", h.average);
    f.printf("     Valid contacts      :%13d\n\n\n", h.valid_qsos());
    f.printf("     Longest QRB        :%11d km", h.ODX);
    f.printf("     Claimed score  :%18u\n\n\n", h.points);
}

void print_address(text_stream& f, const summary_data& data)
{
    const auto rule = std::string(page_width, '_') + "\n\n";
    f.put(rule);
    f.put("   Address of the responsible amateur for this operation:\n\n");
    // The list holds copies of the three strings, which live until the loop ends.
    for (const auto& line : {data.name, data.strasse, data.ort})
        f.printf("   %s\n\n", line.c_str());
    f.put(rule);
}

void print_equipment(text_stream& f, const summary_data& data)
{
    f.put("   Used equipment:\n\n");
    f.printf("   Sender:   %21s", data.sender.c_str());
    f.printf("          Output power    :%6s W\n\n", data.leistung.c_str());
    f.printf("   Receiver :%21s", data.empfaenger.c_str());
    f.printf("          Preamplifier : %-20s\n\n", data.eingangsstufe.c_str());
    // Antenna and preamplifier are padded on the right, the other entries on the left.
    f.printf("   Antenna:   %-20s", data.antenne.c_str());
    f.printf("    Height over gr.:%4s m", data.ueber_grund.c_str());
    f.printf("   ASL    :%5s m\n\n", data.ueber_nn.c_str());
}

void print_declaration(text_stream& f)
{
    f.put("   I confirm that the operation followed the regulations of the\n\n"
          "   competition and the licence.\n\n"
          "   Responsible amateur         :    ____________    ________________________\n\n"
          "   Other anateurs              :    ____________    ________________________\n\n"
          "   Further amateurs on              ____________    ________________________\n\n"
          "   on the back.                     ____________    ________________________\n\n"
          "                                       Call          Signature\n\f");
}

} // namespace

void print_summary_sheet(text_stream& f, const print_style& style, const core::header& h,
                         const summary_data& data)
{
    // Works on a copy, so the underscores never reach the caller's data. The parts must be given
    // this copy, or empty fields would print as blanks.
    const auto shown = with_placeholders(data);
    // The control codes have to come first to apply to the whole sheet.
    f.put(style.start_sequence());
    print_head(f, h);
    print_claim(f, h, shown);
    print_address(f, shown);
    print_equipment(f, shown);
    print_declaration(f);
}

} // namespace printouts
