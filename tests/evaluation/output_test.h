#pragma once

#include "resolva_test.h"

namespace evaluation {

/// RESOLVA at its main menu, with three QSOs on its one band.
class output_test : public resolva_test {
protected:
    output_test()
    {
        install_contest(
            {{"OE1AAA", "JN88EF", 15, 0}, {"DL2BBB/P", "JO62QM", 15, 30}, {"G3CCC", "IO91WM", 2, 15}});
    }

    void SetUp() override { start_resolva(); }

    /// Runs the entry so many rows further down in the menu that is open.
    void pick(int rows_down)
    {
        press(key::down, rows_down);
        type("\r");
    }

    /// Expects a box with the text, and closes it.
    void acknowledge(const std::string& title, const std::string& text)
    {
        EXPECT_THAT(screen.row(6), HasSubstr(title));
        EXPECT_THAT(screen.row(8), HasSubstr(text));
        type("\r");
    }

    std::string printed() const { return files.read("LPT1.PRN"); }
};

} // namespace evaluation
