// RESOLVA's overview, which is drawn afresh at each key of the main menu, and QSL, on contests of full bands.

#include "bench.h"
#include "core/log_format.h"
#include "core/text.h"
#include "evaluation/resolva.h"
#include "support/programs.h"
#include "support/sample_log.h"

namespace {

using platform::key;

constexpr int full_bands = 8;

/// A contest whose every band holds as many QSOs as a file can. A crash may have left the header of the band
/// that was being logged one QSO behind its records.
class full_contest : public bench::pc {
public:
    explicit full_contest(bool lagging)
    {
        support::install_station(files);
        files.write("LASTCONT.QX", "\\LOGS\\TEST.DES");
        const auto log = support::sample_log(support::many_stations(core::max_qsos));
        auto behind = log;
        behind.h = support::sample_log(support::many_stations(core::max_qsos - 1)).h;
        std::string definitions = "TITLE Test\r\nDATE 070924\r\n";
        for (int band = 1; band <= full_bands; ++band) {
            definitions += core::format("%d MHz = TEST%02d.CNT\r\n", band * 100, band);
            files.write(core::format("LOGS/TEST%02d.CNT", band),
                        support::file_of(lagging && band == 1 ? behind : log));
        }
        files.write("LOGS/TEST.DES", definitions);
        shown_qsos = core::format("%d QSO", log.h.qso_cnt);
    }

    void expect(const std::string& text) const
    {
        bench::require(screen.text().find(text) != std::string::npos, text.c_str());
    }

    std::string shown_qsos;
};

/// From a key in the main menu, other than one that moves the bar, to the overview drawn again.
double overview_ms(bool lagging)
{
    full_contest pc(lagging);
    pc.start([] { (void)evaluation::run({}); });
    pc.expect(pc.shown_qsos);
    return bench::median(11, [&] {
        const double time = bench::time_ms([&] { pc.press(key::esc); });
        pc.expect(pc.shown_qsos);
        return time;
    });
}

const bench::figure overview("resolva: overview of 8 full bands, at each key", 100, "ms",
                             [] { return overview_ms(false); });

// A header that a crash has left behind is counted as the logger's start would count it.
const bench::figure behind("resolva: overview of 8 full bands, one lagging, at each key", 100, "ms",
                           [] { return overview_ms(true); });

/// The real program from its start to its first question.
double labels_ms(bool lagging)
{
    const full_contest pc(lagging);
    return bench::median_ms(7, [&] {
        const auto run = support::run_command({"./qsl", "LOGS/TEST01"});
        bench::require(run.output.find("65535 QSOs") != std::string::npos, "counting the QSOs");
    });
}

const bench::figure labels("qsl: a full band to the first question", 200, "ms",
                           [] { return labels_ms(false); });

const bench::figure labels_behind("qsl: a full band whose header lags, to the first question", 200, "ms",
                                  [] { return labels_ms(true); });

} // namespace
