#pragma once

#include "evaluation/resolva.h"
#include "services/colors.h"
#include "support/pc_test.h"
#include "support/sample_log.h"

namespace evaluation {

/// RESOLVA in a station directory with a configuration and a few prefixes.
class resolva_test : public support::pc_test {
protected:
    resolva_test()
    {
        configure("");
        files.write("PREFIXES.QX", support::few_prefixes);
    }

    /// These lines win over the standard ones.
    void configure(const std::string& lines)
    {
        files.write("CONFIG.QX",
                    lines + "\nTEXTCOLOR=7\nTITLECOLOR=48\nINVTEXTCOLOR=112\nMENUCOLOR=31\nMENUINVCOLOR=46\n"
                            "ACTBUTTONCOLOR=79\nINACTBUTTONCOLOR=96\nMAPCOLOR=2\nBORDERCOLOR=3\n"
                            "MAPTEXTCOLOR=15\nGRIDCOLOR=1\nGRIDINVCOLOR=9\n"
                            "DEFAULTCALL=dl0tst/p\nDEFAULTLOC=JO31AB\nLOGDIR=\\LOGS\\\n");
    }

    /// Makes LOGS/TEST.DES the current contest, with these QSOs on its one band, in LOGS/TEST01.CNT.
    void install_contest(const std::vector<support::worked>& stations)
    {
        files.write("LOGS/TEST.DES", "TITLE Field day\r\nDATE 070924\r\n144 MHz = TEST01.CNT\r\n");
        files.write("LOGS/TEST01.CNT", support::file_of(support::sample_log(stations)));
        files.write("LASTCONT.QX", "\\LOGS\\TEST.DES");
    }

    void start_resolva(const platform::arguments& words = {})
    {
        start([this, words] { exit_code = run(words); });
    }

    /// The label under the main menu's bar.
    std::string selected_entry() const
    {
        for (int y = 3; y <= 14; ++y)
            if (screen.attribute(6, y) == services::menuinvcol)
                return screen.at(7, y, 20).substr(0, screen.at(7, y, 20).find_last_not_of(' ') + 1);
        return "";
    }

    /// Runs an entry of the main menu.
    void choose(std::string_view entry)
    {
        for (int step = 0; step < 12 && selected_entry() != entry; ++step)
            press(key::down);
        ASSERT_EQ(selected_entry(), entry);
        type("\r");
    }

    int exit_code = -1;
};

} // namespace evaluation
