/*
 * Exercises the heap's accounting and its faults. A fault sounds Morse signs until the support
 * code ends it with power_off, and the fixture turns the tones heard into dots and dashes.
 */
#include "core/secmem.h"
#include "platform/video.h"
#include "support/pc_test.h"

namespace core {
namespace {

class guarded_heap : public support::pc_test {
protected:
    /// The first signs that the fault sounds.
    std::string morse_of(const std::function<void()>& fault, std::size_t signs)
    {
        platform::flush_screen();
        tones.clear();
        // The limit has to be set before the fault, as it decides how many signs are heard before
        // power_off is thrown.
        most_tones = signs;
        EXPECT_THROW(fault(), support::power_off);
        EXPECT_FALSE(screen_is_taken());
        std::string code;
        for (const auto& tone : tones)
            code += tone == support::tone_heard{800, 300} ? '-' : '.';
        return code;
    }
};

TEST_F(guarded_heap, holds_a_block_for_every_qso_and_blocks_of_any_size)
{
    const auto blocks_before = alloc_cnt();
    const auto bytes_before = sec_available();
    // The null pointer goes through sec_free with the others and must leave both totals right.
    std::vector<void*> blocks{sec_alloc(1 << 20), nullptr};
    while (blocks.size() < 70000)
        blocks.push_back(sec_alloc(64));
    EXPECT_LT(sec_available(), bytes_before - (1 << 20));

    for (void* block : blocks)
        sec_free(block);
    EXPECT_EQ(alloc_cnt(), blocks_before);
    EXPECT_EQ(sec_available(), bytes_before);
}

TEST_F(guarded_heap, a_fault_gives_the_screen_back_and_repeats_its_letter)
{
    EXPECT_EQ(morse_of([] { sec_alloc(sec_available() + 1); }, 4), "----");

    void* block = sec_alloc(1);
    // With the present count as the limit, the next block is one too many. Eight signs show "..-."
    // twice.
    sec_start(alloc_cnt());
    EXPECT_EQ(morse_of([] { sec_alloc(1); }, 8), "..-...-.");

    sec_free(block);
    EXPECT_EQ(morse_of([block] { sec_free(block); }, 6), "..--..");
}

} // namespace
} // namespace core
