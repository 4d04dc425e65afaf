/*
 * Prints a band's log as boxed pages with running sums. print_log() writes the printer's start
 * sequence, then a log_printer made for that one call walks the QSOs in the order given. Before
 * each QSO page_of() decides whether its page has begun; if not, turn_page() closes the box,
 * writes the score so far and starts the next page with the sum carried forward. The page number
 * and the sum live in the log_printer and are never reset.
 */
#include "printouts/log_pages.h"

#include "core/contest_day.h"
#include "core/text.h"
#include "printouts/contest_date.h"

#include <algorithm>
#include <span>

namespace printouts {
namespace {

constexpr int qsos_on_first_page = 56;
/// The sum carried forward takes a line.
constexpr int qsos_on_later_pages = 55;

/// The page of the QSO at that place in the log; both count from 1.
int page_of(int place)
{
    // Place 56 has no overflow and stays on page 1. Place 57 overflows by 1, and (1 + 54) / 55 = 1
    // gives page 2; place 112 overflows by 56, and 110 / 55 = 2 gives page 3.
    const int overflow = std::max(place - qsos_on_first_page, 0);
    return 1 + (overflow + qsos_on_later_pages - 1) / qsos_on_later_pages;
}

/// A column that stays empty while it would repeat the line above.
class ditto_column {
public:
    explicit ditto_column(bool always) : always_(always) {}

    std::string next(const std::string& text)
    {
        // The text is remembered even when it is not printed. After forget() nothing matches but
        // an empty text, so the first line of a page shows its date and hour again.
        const bool repeated = !always_ && text == printed_;
        printed_ = text;
        return repeated ? "" : text;
    }

    void forget() { printed_.clear(); }

private:
    bool always_;
    std::string printed_;
};

// A date that is not plausible cannot be moved on by a day, so both days then show the same dotted
// text.
std::string second_day(std::string_view date)
{
    const auto first_day = parse_date(date);
    return first_day.is_plausible() ? first_day.at_hour(0).text() : dotted_date(date);
}

class log_printer {
public:
    log_printer(text_stream& f, const print_style& style, const core::header& h, std::string_view date)
        : f_(f), h_(h), first_day_(dotted_date(date)), second_day_(second_day(date)),
          old_date_(style.always_date), old_hour_(style.always_hour)
    {
    }

    void print(std::span<const core::qso> qsos)
    {
        print_header();
        int place = 0;
        for (const auto& q : qsos) {
            // Places rise by one, so the page rises by one at most and a single turn is enough.
            if (page_of(++place) != pages_)
                turn_page();
            print_time(q);
            print_exchange(q);
            print_points(q);
        }
        close_box();
        f_.printf("%47sfinal score: %6u\n\f", "", sum_);
    }

private:
    void print_header()
    {
        // The total rests on the header's count, but the page turns on the QSOs themselves; both
        // must agree for the last page to carry its own number twice.
        const int max_page = page_of(h_.qso_cnt);
        f_.printf("%*s%s\n", centring_blanks(h_.desc), "", h_.desc.c_str());
        f_.printf("Tarvolin        Call: %-14s  Locator: %s           Page: %02d/%02d\n\n",
                  h_.owncall.c_str(), h_.ownloc.c_str(), pages_, max_page);
        f_.printf("     ┌───────────────────────────────────────────────────────────────────────┐\n"
                  "     │ Date    Time   Call          RST snd RST rcv Locator Points  Comment  │\n"
                  "     ├────────┼─────┼──────────────┼───────┼───────┼───────┼──────┼──────────┤\n");
        if (sum_ != 0)
            f_.printf("%39ssum carried forward: %6u\n", "", sum_);
    }

    void close_box()
    {
        f_.printf("     └────────┴─────┴──────────────┴───────┴───────┴───────┴──────┴──────────┘\n");
    }

    void turn_page()
    {
        close_box();
        f_.printf("%40simtermediate score: %6u\n\n\f", "", sum_);
        ++pages_;
        old_date_.forget();
        old_hour_.forget();
        print_header();
    }

    void print_time(const core::qso& q)
    {
        const auto date = old_date_.next(q.hour >= core::first_contest_hour ? first_day_ : second_day_);
        const auto hour = old_hour_.next(core::format("%02d", q.hour));
        f_.printf("      %-8s %2s:%02d", date.c_str(), hour.c_str(), q.min);
    }

    void print_exchange(const core::qso& q)
    {
        // The serial number gets at least three digits in four columns: 7 is printed as 007 behind
        // a blank.
        f_.printf("  %-13s %3s%4.3d %7s  %6s", q.call.c_str(), q.rst_TX.c_str(), q.nr, q.rst_RX.c_str(),
                  q.locator.c_str());
    }

    void print_points(const core::qso& q)
    {
        // ODX is compared by points, so QSOs that tie for the longest distance are all marked.
        if (q.points == 0)
            f_.put("    ***      DUPE \n");
        else
            f_.printf(" %6d%11s\n", q.points, q.points == h_.ODX ? "ODX " : "");
        sum_ += q.points;
    }

    text_stream& f_;
    const core::header& h_;
    std::string first_day_;
    std::string second_day_;
    ditto_column old_date_;
    ditto_column old_hour_;
    int pages_ = 1;
    std::uint32_t sum_ = 0;
};

} // namespace

void print_log(text_stream& f, const print_style& style, const core::band_log& log, std::string_view date)
{
    f.put(style.start_sequence());
    log_printer(f, style, log.h, date).print(log.qsos);
}

} // namespace printouts
