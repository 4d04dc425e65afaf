#include "logger/logger_test.h"

namespace logger {
namespace {

using callsigns = logger_test;

TEST_F(callsigns, are_built_from_pieces_in_any_order)
{
    const struct {
        std::string items;
        const char* call;
        bool complete;
        const char* message;
    } cases[] = {
        {"/P", R"(??????/P)", false, ""},
        {"/P /P", "", false, ""},
        {"/P /", "??????", false, ""},
        {"/P ABC", "???ABC/P", false, ""},
        {"/P ABC DL1", "DL1ABC/P", true, "NEW:Germany"},
        {"DL1", "DL1???", false, "NEW:Germany"},
        {"XX9", "XX9???", false, "Unknown prefix!"},
        {"G4 OE/DL1 ABC/M", "OE/DL1ABC/M", true, "NEW:Austria"},
        {"OE/", "OE/??????", false, ""},
        {"OE/ OE/", "", false, ""},
        {"OE/ /P OE/", R"(??????/P)", false, ""},
        {"OE/ DL1ABC", "OE/DL1ABC", true, "NEW:Austria"},
        {"DL1ABC OE/", "OE/DL1ABC", true, "NEW:Austria"},
        {"DL1ABC OE/ OE/", "DL1ABC", true, "NEW:Germany"},
        {"OE/DL1ABC A//", "OE/DL1ABC", true, "NEW:Austria"},
        {"OE/DL1ABC/P G4XYZ", "OE/G4XYZ/P", true, "NEW:Austria"},
        {"DL1ABC/P /M", "DL1ABC/M", true, "NEW:Germany"},
        {"DL1ABC/P /", "DL1ABC", true, "NEW:Germany"},
        {"DL1ABC XYZ", "DL1XYZ", true, "NEW:Germany"},
        {"G4ABC DL1", "DL1ABC", true, "NEW:Germany"},
        {"G4 X /P DL1ABC", "DL1ABC/P", true, "NEW:Germany"},
        {"C:JO62QM", "JO62QM", true, "Unknown prefix!"},
        {"DL1ABC DL1AB1 12/G4XYZ ABCDE /QRP ABCD/  , ", "DL1ABC", true, "NEW:Germany"},
        {"12/DL1 ABC", "12/DL1???", false, "Unknown prefix!"},
        {"DL?ABC", "DL?ABC", false, "NEW:Germany"},
        {"DL?ABC DL1", "DL1ABC", true, "NEW:Germany"},
    };
    start_logging();
    for (const auto& [items, call, complete, message] : cases) {
        type("\x1B"
             "59001 JO31AA " +
             items + "\r");
        EXPECT_EQ(call_field(), call) << items;
        EXPECT_EQ(ready_to_save(), complete) << items;
        EXPECT_EQ(field(2, 3, 43), message) << items;
    }
}

TEST_F(callsigns, that_would_not_fit_are_refused_with_the_beep)
{
    configure("SOUND=0");
    start_logging();
    for (const auto& [call, item] : {std::pair<std::string, std::string>{"DL1ABCDEFGHI", "/P"},
                                     {"DL1ABCDEFGH", "OE/"},
                                     {"OE/DL1ABC/P", "DL1ABCDEFG"},
                                     {"DL12345678A", "WXYZ"},
                                     {"DL1", "ABCD/"},
                                     {"ABC", "A/B/C/"}}) {
        type("\x1B" + call + "\r");
        const auto before = call_field();
        tones.clear();
        type(item + "\r");
        EXPECT_EQ(call_field(), before) << item;
        EXPECT_THAT(tones, ElementsAre(refusal)) << item;
    }
}

TEST_F(callsigns, a_bare_call_of_three_characters_is_saved_and_found_as_a_dupe)
{
    start_logging();
    log_qso("G4 X 59001 IO91AA");
    EXPECT_EQ(on_disk().qsos.at(0).barecall, "G4X");
    type("G4 X\r");
    EXPECT_THAT(screen.row(3), HasSubstr("Worked before!"));
}

TEST_F(callsigns, each_check_has_its_message_its_signal_and_on_request_its_box)
{
    const struct {
        const char* items;
        const char* message;
        std::vector<support::tone_heard> heard;
        const char* box;
    } cases[] = {
        {"DK2XY\r", "Germany", {}, nullptr},
        {"OE3XY\r", "NEW:Austria", {success}, nullptr},
        {"XX9ABC\r", "Unknown prefix!", {alarm}, "The entered prefix is unknown. Please check it."},
        {"DL1ABC/M\r", "Worked before!", {alarm}, "Station DL1ABC/P has been logged before!"},
        {"DK2XY JN78AA\r", "Germany", {alarm}, "The locator is likely to be wrong!"},
        {"JN78AA DK2XY\r", "Germany", {alarm}, "The locator is likely to be wrong!"},
    };
    install_log({{"DL1ABC/P", "JN78XA"}});
    for (const bool boxes : {false, true}) {
        configure(boxes ? "NOTIFICATION=1" : "");
        start_logging();
        for (const auto& [items, message, heard, box] : cases) {
            tones.clear();
            type(items);
            EXPECT_EQ(field(2, 3, 78), message);
            EXPECT_EQ(tones, heard) << items;
            if (boxes && box != nullptr)
                dismiss(box);
            type("\x1B");
        }
    }
}

TEST_F(callsigns, each_signal_has_its_own_wav_file_and_a_missing_one_is_silent)
{
    for (const auto* sound : {"SUCCESS.WAV", "DUPE.WAV"})
        files.install(sound);
    configure("SOUND=2\nSUCCESSSOUND=success\nDOUBLESOUND=DUPE.WAV\nALARMSOUND=MISSING");
    install_log({{"DL1ABC", "JO62QM"}});
    start_logging();
    type("OE3XY\rXX9ABC\rDL1ABC\r");
    ASSERT_EQ(waves.size(), 2);
    EXPECT_LT(waves[0].pulses.size(), waves[1].pulses.size());
    EXPECT_THAT(tones, IsEmpty());
}

TEST_F(callsigns, the_list_shows_who_might_be_meant_and_enter_drops_a_station_that_is_in_it)
{
    const struct {
        const char* items;
        const char* filter;
        std::vector<std::string> listed;
        bool dropped;
    } cases[] = {
        {"DL1ABC/P\r", "DL1ABC", {"OE/DL1ABC"}, true},
        {"AB\r", "*AB*", {"OE/DL1ABC", "G4ABX"}, true},
        {"JO31AB\r", "JO31AB", {"DK2XY"}, true},
        {"OE/ JO31AB\r", "JO31AB", {"DK2XY"}, true},
        {"/P JO31AB\r", "JO31AB", {"DK2XY"}, false},
        {"59 ?D*\r", "D*", {"OE/DL1ABC", "DK2XY"}, false},
        {"ZZ ??O*\r", "?O*", {"G4ABX", "DK2XY"}, false},
        {"DL9NEW\r", "*", {"OE/DL1ABC", "G4ABX", "DK2XY"}, false},
    };
    install_log({{"OE/DL1ABC", "JN78AA"}, {"G4ABX", "IO91AA"}, {"DK2XY", "JO31AB"}});
    start_logging();
    for (const auto& test : cases) {
        type("\x1B"
             "57123 ");
        type(test.items);
        EXPECT_EQ(filter(), test.filter);
        EXPECT_EQ(listed(), test.listed) << test.items;
        type("\r");
        EXPECT_EQ(field(37, 2, 7).empty(), test.dropped) << test.items;
        EXPECT_EQ(listed().size(), 3);
    }
}

} // namespace
} // namespace logger
