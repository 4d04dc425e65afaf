#include "output_test.h"

namespace evaluation {
namespace {

class lost_band : public output_test {};

TEST_F(lost_band, no_output_goes_on_after_its_file_is_said_to_be_gone)
{
    // Kept, so that the label menu writes nothing of its own.
    files.write("PRINTER.QX", "180\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n890\r\n361\r\n0\r\n");
    const auto band_file = files.read("LOGS/TEST01.CNT");
    const struct {
        const char* entry;
        /// Down so often in the menu that opens, then these keys, and the band is read.
        int downs;
        const char* typed;
        /// What would come next, had the band been read.
        const char* next;
        /// The menu that is back after the box.
        const char* menu;
    } cases[] = {
        {"Print log...", 0, "", "Print summary sheet", "Load contest..."},
        {"Import/Export...", 0, "\r\r", " Delimiter ", "Load contest..."},
        {"Import/Export...", 1, "\r\r", " Delimiter ", "Load contest..."},
        {"Print QSL-labels...", 2, "\r", "MHZ-Band:", "Print \"TNX QSL\"..."},
        {"Print QSL-labels...", 3, "\r\r", "Call:", "Print \"TNX QSL\"..."},
        {"Statistics...", 0, "", "Countries", "Load contest..."},
    };
    for (const auto& [entry, downs, typed, next, menu] : cases) {
        files.write("LOGS/TEST01.CNT", band_file);
        start_resolva();
        files.remove("LOGS/TEST01.CNT");
        const auto before = files.snapshot();
        choose(entry);
        press(key::down, downs);
        type(typed);
        ASSERT_THAT(screen.row(8), HasSubstr("\\LOGS\\TEST01.CNT not found!")) << entry;
        type("\r");
        EXPECT_THAT(screen.text(), Not(HasSubstr(next))) << entry;
        EXPECT_THAT(screen.text(), HasSubstr(menu)) << entry;
        EXPECT_EQ(selected_entry(), entry);
        EXPECT_EQ(files.snapshot(), before) << entry;
    }
}

} // namespace
} // namespace evaluation
