#pragma once

#include "core/locator.h"
#include "core/text.h"
#include "logger/tarvolin.h"
#include "services/dvideo.h"
#include "support/pc_test.h"
#include "support/sample_log.h"

namespace logger {

using namespace std::chrono_literals;
using disk_call = support::fake_disk::call;
using testing::StartsWith;

constexpr support::tone_heard refusal{200, 100};
constexpr support::tone_heard success{1200, 250};
constexpr support::tone_heard alarm{100, 600};

/// The points of a QSO with a station in that locator.
inline int km(std::string_view locator)
{
    return core::score_between(core::loc2coord(support::own_locator), core::loc2coord(locator)).points;
}

/// TARVOLIN in a station directory whose current contest has two empty bands, with a lost one between them.
class logger_test : public support::pc_test {
protected:
    static constexpr const char* first_band = "LOGS/TEST01.CNT";
    static constexpr const char* second_band = "LOGS/TEST03.CNT";

    logger_test()
    {
        configure("");
        files.write("PREFIXES.QX", support::few_prefixes);
        files.write("LASTCONT.QX", "\\LOGS\\TEST.DES");
        files.write("LOGS/TEST.DES",
                    "TITLE Field day\r\n144 MHz = TEST01\r\n432 MHz = LOST\r\n1.3 GHz = TEST03\r\n");
        install_log({});
        install_log({}, second_band);
    }

    /// These lines win over the standard ones.
    void configure(const std::string& lines)
    {
        files.write("CONFIG.QX",
                    lines + "\nSOUND=1\nTEXTCOLOR=23\nINVTEXTCOLOR=112\nTITLECOLOR=48\nMENUCOLOR=95\n"
                            "MENUINVCOLOR=46\nNUMBERCOLOR=62\nMAPTEXTCOLOR=15\n");
    }

    void install_log(const std::vector<support::worked>& stations, const char* band = first_band)
    {
        files.write(band, support::file_of(support::sample_log(stations)));
    }

    void launch(const platform::arguments& words = {})
    {
        start([this, words] { exit_code = run(words); });
    }

    /// Goes past the welcome to the entry line.
    void start_logging(const platform::arguments& words = {})
    {
        launch(words);
        dismiss("Tarvolin v1.60");
        tones.clear();
    }

    /// Presses Enter on a box, which must show the text.
    void dismiss(std::string_view text)
    {
        ASSERT_THAT(screen.row(6) + screen.row(8), HasSubstr(text));
        type("\r");
    }

    void log_qso(const std::string& items) { type(items + "\r\r"); }

    /// Starts the logger and opens the list editor with the bar on the QSO at that index.
    void select(int index)
    {
        start_logging();
        press(key::f9);
        press(key::home);
        press(key::down, index);
    }

    /// Types into the QSO dialog's fields, leaving alone those whose text is empty, and presses OK.
    void edit(const std::array<std::string, 5>& texts)
    {
        type("\r");
        for (const auto& text : texts)
            type(text + "\r");
        type("\r");
    }

    core::band_log on_disk(const char* band = first_band) const { return support::log_in(files.read(band)); }

    /// Without blanks at either end.
    std::string field(int x, int y, int width) const
    {
        return std::string(core::trim_left(core::trim_right(screen.at(x, y, width))));
    }
    std::string call_field() const { return field(10, 2, 15); }
    std::string locator_field() const { return field(46, 2, 8); }
    std::string filter() const { return field(61, 6, 19); }
    bool ready_to_save() const { return screen.at(75, 2, 3) == "OK!"; }

    /// The callsigns in the list, from top to bottom.
    std::vector<std::string> listed() const
    {
        std::vector<std::string> calls;
        for (int y = 9; y < services::lastline; ++y)
            if (const auto call = field(6, y, 13); !call.empty())
                calls.push_back(call);
        return calls;
    }

    int exit_code = -1;
};

} // namespace logger
