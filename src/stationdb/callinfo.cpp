/*
 * Works out from a callsign's letters and digits what kind of licence or station stands behind it.
 * licence_class() compares the country's prefixes with a table and lets each matching rule write
 * into one shared licence_text. A rule replaces the text with set() or adds to it with append(),
 * so the order of the rules and of the tests within them matters. A text left empty means that
 * nothing is known.
 */
#include "stationdb/callinfo.h"

#include "core/callsign.h"
#include "core/text.h"

namespace stationdb {
namespace {

using core::splitcall;
using std::string_view;

constexpr wording special{"Sonderstation", "Special station"};
constexpr wording club{"Clubstation"};
constexpr wording contest{"Konteststation", "Contest station"};
// Starts with a comma because it is added to another text.
constexpr wording also_contest{", Konteststation", ", contest station"};
constexpr wording individual{"Individualstation", "Individual licence"};
constexpr wording individual_vhf{"Individualstation (UKW-Lizenz)", "Individual licence (VHF)"};
constexpr wording individual_limited{"Individualstation (eing. KW-Lizenz)", "Individual licence (lim. HF)"};
constexpr wording individual_hf{"Individualstation (KW-Lizenz)", "Individual licence (HF)"};
constexpr wording vhf{"UKW-Lizenz", "VHF licence"};
constexpr wording hf{"KW-Lizenz", "HF licence"};

/// Counted from 1; NUL beyond the end.
char nth(string_view call, std::size_t place)
{
    return place <= call.size() ? call[place - 1] : '\0';
}

bool is_one_of(char character, string_view set)
{
    // The NUL that nth() gives for a short call is in none of the sets used here, so such a call
    // simply matches nothing.
    return set.find(character) != string_view::npos;
}

struct meaning {
    string_view characters;
    wording words;
};

/// Sets the text that goes with the character. False if none does.
bool explain(char character, std::initializer_list<meaning> meanings, licence_text& info)
{
    // The first match wins. Without one the text stays as it was, which lets callers add a
    // fallback.
    for (const auto& [characters, words] : meanings) {
        if (is_one_of(character, characters)) {
            info.set(words);
            return true;
        }
    }
    return false;
}

/// The bare call; none behind a prefix, where it was issued under another country's rules.
std::optional<std::string> home_call(string_view call)
{
    auto parts = splitcall(call);
    return parts.prefix.empty() ? std::optional(std::move(parts.call)) : std::nullopt;
}

void info_dl(string_view call, licence_text& info)
{
    // The second letter and a zero in third place decide. DL0 is an HF clubstation and DB0 a VHF
    // one, but DC0 is an individual licence, as C, D, G, H and J are exempt from the zero rule.
    const char letter = nth(call, 2);
    const bool zero = nth(call, 3) == '0';
    if (letter == 'A')
        info.set(zero ? special : wording{"Militärischer Ausländer", "Military foreigner"});
    else if (zero && letter == 'B')
        info.set({"Clubstation (UKW-Lizenz)", "Clubstation (VHF-licence)"});
    else if (zero && !is_one_of(letter, "CDGHJ"))
        info.set({"Clubstation (KW-Lizenz)", "Clubstation (HF-licence)"});
    else
        explain(letter, {{"BCDG", individual_vhf}, {"H", individual_limited}, {"FJKL", individual_hf}}, info);
}

void info_oe(string_view call, licence_text& info)
{
    constexpr wording states[] = {{"Wien", "Vienna"}, {"Salzburg"},       {"Niederösterreich"},
                                  {"Burgenland"},     {"Oberösterreich"}, {"Steiermark"},
                                  {"Tirol"},          {"Kärnten"},        {"Vorarlberg"}};
    const auto parts = splitcall(call);
    const bool away = parts.add.size() == 1 && core::is_digit(parts.add.front());
    // A single digit after the call names the district where the station is now and overrides the
    // one in the call: OE3 with /5 gives states[4], Oberösterreich.
    const char district = away ? parts.add.front() : nth(parts.country_part(), 3);
    if (district >= '1' && district <= '9')
        info.set(states[district - '1']);

    // A guest from abroad gets the district only, since the suffix of a foreign call follows other
    // rules.
    if (!parts.prefix.empty())
        return;
    // The length is tested before the letter, so a call with the single suffix letter X counts as
    // a contest station, not as a club.
    if (parts.call.size() == 4)
        info.append(also_contest);
    else if (nth(parts.call, 4) == 'X')
        info.append({", Clubstation", ", clubstation"});
    else if (nth(parts.call, 4) == 'Y')
        info.append({", YL-Station", ", YL station"});
}

void info_pa(string_view call, licence_text& info)
{
    constexpr wording fm_only{"Individualstation (UKW-Lizenz, nur FM)", "Individual licence (VHF, only FM)"};
    // Drops what an earlier rule may have written, or the addition at the end could be joined to
    // another country's text.
    info.text.clear();
    // PA6 and PI5 must come before the table, where their second letters would make them an HF
    // licence and a plain clubstation.
    if (call.starts_with("PA6"))
        info.set(special);
    else if (call.starts_with("PI5"))
        info.set({"Armee-Clubstation", "Army clubstation"});
    else
        explain(nth(call, 2),
                {{"A", individual_hf},
                 {"B", individual_limited},
                 {"D", fm_only},
                 {"E", individual_vhf},
                 {"I", club}},
                info);
    if (call.size() == 4)
        info.append(also_contest);
}

void info_f(string_view call, licence_text& info)
{
    const auto parts = splitcall(call);
    const auto& bare = parts.call;
    if (bare.starts_with("TM") || bare.starts_with("TP"))
        info.set(special);
    else if (bare.starts_with("FA1") || bare.starts_with("F1") || bare.starts_with("F4"))
        info.set(individual_vhf);
    else if (bare.starts_with("FB1"))
        info.set(individual_hf);

    // Five characters with K in third place, such as F6K and two more letters, are a club. This
    // and the next test apply only while nothing else has matched.
    if (info.text.empty() && bare.size() == 5 && nth(bare, 3) == 'K' && is_one_of(nth(bare, 2), "1568"))
        info.set(club);
    // The fallback for home calls; behind a prefix the text stays empty.
    if (info.text.empty() && parts.prefix.empty())
        info.set(individual_hf);
}

void info_om(string_view call, licence_text& info)
{
    // The order matters: a five-character OM3K call would otherwise pass for an individual HF
    // licence, and a four-character OM9 call for a foreign station.
    if (call.starts_with("OM3K") || call.starts_with("OM3R"))
        info.set(club);
    else if (call.size() == 4)
        info.set(contest);
    else if (call.starts_with("OM9"))
        info.set(call.size() == 5 ? special : wording{"Ausländische Station", "Foreigner station"});
    else
        info.set(call.size() == 5 ? individual_hf : individual_vhf);
}

void info_sp(string_view call, licence_text& info)
{
    const auto bare = home_call(call);
    if (!bare)
        return;
    // The basic text, which the next tests extend: a six-character SQ call with K in fourth place
    // becomes "Clubstation, special station". SN replaces it altogether.
    info.set(bare->size() == 6 && is_one_of(nth(*bare, 4), "PZK") ? club : individual);
    if (bare->starts_with("SR") || bare->starts_with("SQ") || bare->starts_with("3Z"))
        info.append({", Sonderstation", ", special station"});
    else if (bare->starts_with("SO"))
        info.append({", Ausländer", ", foreigner"});
    else if (bare->starts_with("SN"))
        info.set(contest);
}

void info_i(string_view call, licence_text& info)
{
    // Whatever the table doesn't name is HF, such as I2, where a digit follows at once.
    if (!explain(nth(call, 2), {{"IQYZ", special}, {"O", contest}, {"W", vhf}}, info))
        info.set(hf);
}

void info_ha(string_view call, licence_text& info)
{
    const auto bare = home_call(call);
    if (!bare)
        return;
    info.set(bare->size() == 6 && nth(*bare, 4) == 'K' ? club : individual);
    // The bracket is added to either basic text: HG5 with three letters gives "Individual licence
    // (VHF)" unless the first of them is K. A four-character call then discards it all.
    info.append(bare->starts_with("HA") ? wording{" (KW-Lizenz)", " (HF)"}
                                        : wording{" (UKW-Lizenz)", " (VHF)"});
    if (bare->size() == 4)
        info.set(contest);
}

void info_s5(string_view call, licence_text& info)
{
    const auto bare = home_call(call);
    if (!bare)
        return;
    const char digit = nth(*bare, 3);
    // The same digit means different things at different lengths: S51 is a club with one or three
    // letters after it, but an individual station with two.
    if ((bare->size() == 4 && is_one_of(digit, "01")) || (bare->size() == 6 && is_one_of(digit, "1239")))
        info.set(club);
    else if (info.text.empty())
        info.set(individual);
}

void info_on(string_view call, licence_text& info)
{
    const auto bare = home_call(call);
    // The second letter goes first, and the digit counts only if that letter says nothing: OT4 is
    // a contest station, ON4 an HF licence.
    if (bare && !explain(nth(*bare, 2), {{"Q", special}, {"T", contest}}, info))
        explain(nth(*bare, 3), {{"12", vhf}, {"4567", hf}, {"89", {"Ausländer-Lizenz", "Foreign licence"}}},
                info);
}

void info_lx(string_view call, licence_text& info)
{
    if (const auto bare = home_call(call))
        explain(nth(*bare, 3), {{"4", contest}, {"9", club}, {"12", hf}, {"3", vhf}}, info);
}

void info_sm(string_view call, licence_text& info)
{
    // Other second letters leave the text unchanged.
    explain(nth(call, 2),
            {{"L", {"Militär-Clubstation", "Military clubstation"}},
             {"H", {"Einsteigerlizenz", "Beginner's licence"}},
             {"K", {"Clubstation oder Schulstation", "Clubstation or school station"}},
             {"M", {"Individualstation", "Individual station"}}},
            info);
}

// The blanks around each prefix make it match a whole entry in the country's list, so that " F "
// isn't found inside a longer prefix.
constexpr struct {
    string_view prefix;
    void (*apply)(string_view call, licence_text& info);
} country_rules[] = {
    {" DL ", info_dl}, {" OE ", info_oe}, {" PA ", info_pa}, {" F ", info_f},
    {" OM ", info_om}, {" SP ", info_sp}, {" I ", info_i},   {" HA ", info_ha},
    {" S5 ", info_s5}, {" ON ", info_on}, {" LX ", info_lx}, {" SM ", info_sm},
};

} // namespace

void licence_text::set(wording words)
{
    text.clear();
    append(words);
}

void licence_text::append(wording words)
{
    // Puts nothing between old and new text, so the words bring their own comma or blank. The
    // conversion gives umlauts their codes on the DOS screen.
    text += core::cp437(german ? words.german : words.english);
}

std::string licence_class(string_view call, const core::countryinfo& country, bool german)
{
    licence_text info{.german = german};
    // Doesn't stop at the first match: if a country lists several of these prefixes, the rules run
    // in table order on the same text.
    for (const auto& [prefix, apply] : country_rules)
        if (core::contains(country.prefixes, prefix))
            apply(call, info);
    return info.text;
}

void info_hb9(string_view call, licence_text& info)
{
    // Not among country_rules, so licence_class() doesn't apply it. Calls of five characters are
    // HF; in longer ones the first suffix letter decides, with A to L for HF and M onwards for
    // VHF.
    if (nth(call, 3) == '4')
        info.set({"Military clubstation"});
    else if (call.size() == 4)
        info.set(club);
    else
        info.set({call.size() == 5 || nth(call, 4) < 'M' ? "HF license" : "VHF license"});
}

} // namespace stationdb
