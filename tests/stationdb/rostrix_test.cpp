/*
 * Starts the program once for each configuration line, checks the menu word in its language, then
 * goes on to the file list and leaves from there with Alt-X.
 */
#include "database_test.h"
#include "stationdb/rostrix.h"

namespace stationdb {
namespace {

using rostrix = database_test;

TEST_F(rostrix, the_language_comes_from_the_configuration_and_alt_x_gives_the_screen_back)
{
    // Only German changes the word: an empty configuration and one that asks for French both give
    // the English entry.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Browse..."}, {"LANGUAGE=french", "Browse..."}, {"LANGUAGE=German", "Blättern..."}};
    for (const auto& [line, entry] : cases) {
        files.write("CONFIG.QX", line);
        start([] { EXPECT_EQ(run({}), 0); });
        EXPECT_THAT(screen.row(0), HasSubstr("Rostrix"));
        EXPECT_THAT(screen.row(3), HasSubstr(entry));
        type("\r");
        EXPECT_THAT(screen.row(8), HasSubstr("STATIONS.DBF"));
        type("\r");
        press(key::alt_x);
        EXPECT_FALSE(running() || screen_is_taken());
    }
}

} // namespace
} // namespace stationdb
