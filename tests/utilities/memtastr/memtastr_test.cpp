/*
 * Drives the memory services against the simulated machine that memory() gives access to, and
 * judges them by return values, by the memory itself and by the messages they leave. Those
 * messages come in through trace_msg and are collected in one vector. The services and the machine
 * keep global state, so the fixture resets both before a test, and tests that loop over cases
 * reset the machine again for the next one. xinit comes before XMS or EMS calls, because it looks
 * for the drivers.
 */
#include "memtastr.h"
#include "platform/memory/memory_system.h"

#include <gmock/gmock.h>

#include <cstdarg>
#include <cstring>
#include <utility>

namespace {

// Shared by trace_msg, which appends, and the fixture, which clears it before a test.
std::vector<std::string> trace;

} // namespace

void trace_msg(const char* function, const char* format, ...)
{
    // Room for 79 characters and the terminator; vsnprintf cuts a longer message instead of
    // writing past the end.
    std::array<char, 80> message;
    va_list values;
    va_start(values, format);
    std::vsnprintf(message.data(), message.size(), format, values);
    va_end(values);
    trace.push_back(function + std::string(" ") + message.data());
}

namespace memtastr {
namespace {

using platform::ems_driver;
using platform::memory;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts a test with a fresh machine, an empty trace and the services' global switches off, since
// globals would otherwise carry over from the test before.
class memory_services : public testing::Test {
protected:
    memory_services()
    {
        platform::reset_memory();
        trace.clear();
        dos_umb_link = use_xms = use_ems = false;
        xms_service = nullptr;
    }

    // Hands over the messages so far and leaves the vector empty, so that the next expectation
    // sees just what came after.
    static std::vector<std::string> new_trace() { return std::exchange(trace, {}); }
};

TEST_F(memory_services, the_start_finds_both_drivers)
{
    xinit(true);
    EXPECT_THAT(trace, ElementsAre("xinit() Initializing...", "xinit() DOS >= 4.00 found!",
                                   "xinit() Set UMB Link", "xinit() Looking f\x81r XMS", "xinit() XMS found",
                                   "xinit() Getting XMS-Data", "xinit() Looking for EMS",
                                   "xinit() Getting EMS-Data", "xinit() EMS OK", "xinit() Pageframe = E000"));
    use_xms = true;
    xms_alloc(360);
    EXPECT_THAT(xms_info(), testing::FieldsAre(true, true, 15000, 3, 0, 1, 2));
    // Leaves 64 pages free. At 16 KB a page that is the 1024 expected from ems_info() below.
    ems_alloc(ems_get_free() - 64);
    EXPECT_THAT(ems_info(), testing::FieldsAre(true, false, 1024, 4, 0, 0xE000));
}

TEST_F(memory_services, without_drivers_every_call_fails_harmlessly)
{
    memory().xms.reset();
    memory().ems.reset();
    xinit(false);
    EXPECT_THAT(new_trace(), ElementsAre("xinit() Initializing...", "xinit() DOS >= 4.00 found!",
                                         "xinit() No UMBs used!", "xinit() Looking f\x81r XMS",
                                         "xinit() Looking for EMS", "xinit() EMS not found"));
    EXPECT_FALSE(xms_info().inst);
    EXPECT_FALSE(ems_info().inst);
    EXPECT_EQ(xms_alloc(1), 0);
    // The trace was emptied above, so this also shows that neither xms_info() nor ems_info()
    // leaves a message when the drivers are gone.
    EXPECT_THAT(trace, ElementsAre("_xms_alloc() Called", "_xms_alloc() Error!"));
    EXPECT_EQ(ems_alloc(1), 0);
}

TEST_F(memory_services, upper_memory_is_linked_from_dos_5_on_and_only_until_the_end)
{
    const struct {
        std::uint8_t dos;
        bool use_umb;
        bool before;
        bool during;
        bool after;
    } cases[] = {{4, true, false, false, false},
                 {5, true, false, true, false},
                 {6, true, true, true, true},
                 {6, false, true, true, false}};
    for (const auto& test : cases) {
        platform::reset_memory();
        // The fixture cleared this once, but the case before may have set it, so it is cleared
        // again for this one.
        dos_umb_link = false;
        memory().dos.version = test.dos;
        memory().dos.umb_link = test.before;
        xinit(test.use_umb);
        // Takes the conventional memory in one block. The next paragraph can then come only from
        // upper memory, above segment A000, and does so just when the link is on.
        _xdosalloc(low_get_free());
        EXPECT_EQ(_xdosalloc(1) > 0xA000, test.during);
        trace.clear();
        xshutdown();
        EXPECT_EQ(memory().dos.umb_link, test.after);
        // The shutdown is silent on DOS 4 and leaves a message on 5 and 6, even in the last case,
        // where xinit was told to use no upper memory.
        EXPECT_EQ(trace.empty(), test.dos == 4);
    }
}

// Sizes are rounded up to paragraphs of 16 bytes: 70000 bytes are 4375 paragraphs, 1 byte is 1.
// Hexadecimal 1001 plus 4375 (1117) is 2118, and the second block starts at 2119, so one paragraph
// lies between the two.
TEST_F(memory_services, conventional_memory_comes_in_paragraphs_or_not_at_all)
{
    const auto free_before = low_get_free();
    auto* const large = static_cast<char*>(lowalloc(70000));
    auto* const small = static_cast<char*>(lowalloc(1));
    EXPECT_EQ(lowalloc(700000), nullptr);
    EXPECT_THAT(new_trace(), ElementsAre("_xdosalloc() 4375 paragraphs allocated at 1001",
                                         "_xdosalloc() 1 paragraphs allocated at 2119",
                                         "_xdosalloc() 43750 paragraphs allocated at 8"));
    // The small block is filled first and the large one after it. If the large block reached into
    // its neighbour, the 's' bytes would be overwritten and the comparison would fail.
    std::memset(small, 's', 16);
    std::memset(large, 'l', 70000);
    EXPECT_EQ(std::string(small, 16), std::string(16, 's'));

    // Sizes at which 16 or 32 bits run out: 0xFFFF1 rounds up to 0x10000 paragraphs, one more than
    // 16 bits hold; 0x100010 is 0x10001 paragraphs, which would be cut to 1; 0xFFFFFFFF plus 15
    // would wrap to 14. They are refused without a message, and so without the allocation that
    // would have left one.
    for (const std::uint32_t too_many : {0xFFFF1U, 0x100010U, 0xFFFFFFFFU})
        EXPECT_EQ(lowalloc(too_many), nullptr);
    lowfree(nullptr);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(alloc_counter, 2);

    lowfree(large);
    EXPECT_THAT(trace, ElementsAre("_xdosfree() Freeing memory at 1001.", "_xdosfree() OK!"));
    lowfree(small);
    EXPECT_EQ(alloc_counter, 0);
    EXPECT_EQ(low_get_free(), free_before);
}

TEST_F(memory_services, xms_gives_the_bytes_back_in_even_numbers)
{
    xinit(false);
    const auto free_before = xms_get_free();
    const auto handle = xms_alloc(100);
    auto* const low = static_cast<char*>(lowalloc(2000));
    std::memset(low, 'x', 2000);
    // An odd source address, an offset beyond 64 KB and an odd length in one move. The 1001 bytes
    // are rounded up to 1002, so one 'x' more arrives, and the two bytes behind it are still zero.
    xms_moveto(low + 3, handle, 70000, 1001);

    std::string back(1004, '?');
    xms_movefrom(handle, 70000, back.data(), 1004);
    EXPECT_EQ(back, std::string(1002, 'x') + std::string(2, '\0'));
    // 100 KB are taken, so the former total can't be had until the handle is freed.
    EXPECT_EQ(xms_alloc(free_before), 0);
    xms_free(handle);
    EXPECT_EQ(xms_get_free(), free_before);
}

TEST_F(memory_services, a_move_outside_an_xms_block_touches_nothing)
{
    xinit(false);
    const auto handle = xms_alloc(1);
    const auto freed = xms_alloc(1);
    xms_free(freed);
    // The block has 1024 bytes. 1022 + 4 ends at 1026; 1021 + 3 would fit, but the length is
    // rounded up to 4 and ends at 1025; 0xFFFFFFFE + 4 would wrap to 2 in 32 bits. The last two
    // handles name no block.
    const struct {
        std::uint16_t handle;
        std::uint32_t offset;
        std::uint32_t size;
    } cases[] = {{handle, 1022, 4}, {handle, 1021, 3}, {handle, 0xFFFFFFFE, 4}, {freed, 0, 4}, {0, 0, 4}};
    for (const auto& test : cases) {
        std::string bytes = "keep";
        xms_moveto("lost", test.handle, test.offset, test.size);
        xms_movefrom(test.handle, test.offset, bytes.data(), test.size);
        EXPECT_EQ(bytes, "keep") << test.offset;
    }
    // Reading the block to its last byte is still allowed, and its zeros show that "lost" was
    // written nowhere in it.
    std::string whole(1024, '?');
    xms_movefrom(handle, 0, whole.data(), 1024);
    EXPECT_EQ(whole, std::string(1024, '\0'));
}

TEST_F(memory_services, ems_pages_keep_their_bytes_wherever_they_are_mapped)
{
    xinit(false);
    const auto free_before = ems_get_free();
    const auto handle = ems_alloc(6);
    for (std::uint8_t page = 0; page < 6; ++page) {
        ems_setmap(handle, page, 0);
        std::memset(ems_frame[0], page, ems_driver::page_size);
    }
    // The pages were filled through frame slot 0 and are read through slot 3, so the bytes must
    // belong to the page and not to the slot. Afterwards page 5 is in both slots, as the first
    // loop left it in slot 0.
    for (std::uint8_t page = 0; page < 6; ++page) {
        ems_setmap(handle, page, 3);
        EXPECT_EQ(std::count(ems_frame[3], ems_frame[3] + ems_driver::page_size, std::byte{page}), 16384);
    }
    *ems_frame[0] = std::byte{99};
    EXPECT_EQ(*ems_frame[3], std::byte{99}) << "page 5 is in both places";
    ems_free(handle);
    EXPECT_EQ(ems_get_free(), free_before);
}

TEST_F(memory_services, any_ems_failure_switches_ems_off)
{
    // Wraps a call so that the fault is set when the case runs. It has to be that late, because
    // the loop resets the machine and runs xinit before the case.
    const auto failing = [](ems_driver::function function, auto call) {
        return [=] {
            memory().ems->faults[function] = ems_driver::status::hardware_fault;
            call();
        };
    };
    // The first four ask for something impossible: more pages than there are, page 1 of a block
    // whose one page is 0, slot 4 where slots end at 3, and a handle not given out. The others
    // make one driver function fail.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { EXPECT_EQ(ems_alloc(600), 0); }, "_ems_alloc() EMS Error: 87"},
        {[] { ems_setmap(ems_alloc(1), 1, 0); }, "_ems_setmap() EMS Error: 8A"},
        {[] { ems_setmap(ems_alloc(1), 0, 4); }, "_ems_setmap() EMS Error: 8B"},
        {[] { ems_free(7); }, "_ems_free() EMS Error: 83"},
        {failing(ems_driver::count_pages,
                 [] { EXPECT_THAT(ems_info(), testing::FieldsAre(true, false, 0, 4, 0, 0xE000)); }),
         "_ems_get_free() EMS Error: 81"},
        {failing(ems_driver::get_version,
                 [] { EXPECT_THAT(ems_info(), testing::FieldsAre(true, false, 8192, 0, 0, 0xE000)); }),
         "_ems_get_free() Called"},
        {failing(ems_driver::get_status, [] { xinit(false); }), "xinit() Getting EMS-Data"},
        {failing(ems_driver::get_page_frame, [] { xinit(false); }), "xinit() EMS error: 81"},
    };
    for (const auto& [call, last_message] : cases) {
        platform::reset_memory();
        xinit(false);
        // Shows that EMS was on, so that its being off below is the work of the call.
        ASSERT_TRUE(ems_inst);
        call();
        EXPECT_EQ(trace.back(), last_message);
        EXPECT_FALSE(ems_inst) << last_message;
    }
}

} // namespace
} // namespace memtastr
