/*
 * Lays small invented map sources on the test disk, loads them with load_map_data and checks the
 * map_state and the bytes of the .FST caches. Whether a load takes the sources or the caches
 * depends on what is on the disk, so the order of writing, loading and removing files matters in
 * each test. Loads that stop at a message run through start() and go on when type() sends a key.
 */
#include "maps/maps_test.h"

#include <cmath>

namespace maps {
namespace {

using call = support::fake_disk::call;

// The head takes 25 bytes: 5 of text, two f64 and two u16. The words follow unscaled. Fields left
// out of region keep their defaults, which the damage test uses for a geometry that must be
// refused.
std::string source(map_geometry region, const std::vector<std::uint16_t>& words = {})
{
    core::byte_writer file;
    file.put("MAP  ");
    file.f64(region.map_left);
    file.f64(region.map_top);
    file.u16(region.map_x);
    file.u16(region.map_y);
    for (const auto word : words)
        file.u16(word);
    return file.bytes();
}

/// 100 thousandths of a degree to the pixel at 640x480.
constexpr map_geometry wide{.map_left = -10, .map_top = 70, .map_x = 63900, .map_y = 30000};

class map_loading : public maps_test {
protected:
    map_loading()
    {
        // At 0.01 pixel to the unit, 150 and 250 become 1 and 2, and 63850 and 29950 become 638
        // and 299, as fractions are cut off. The end_of_polyline between them must come through
        // unscaled.
        files.write("EU_MAP.QX", source(wide, {150, 250, end_of_polyline, 63850, 29950}));
        files.write("EU_BORD.QX", source({.map_x = 1, .map_y = 1}, {1050, 2050}));
    }

    static map_state load()
    {
        map_state state;
        load_map_data(state);
        return state;
    }
};

TEST_F(map_loading, both_caches_take_the_outlines_geometry_and_serve_without_the_sources)
{
    // The odd byte makes no whole word: it is expected at the end of the cache but not in
    // state.map.
    files.write("EU_MAP.QX", files.read("EU_MAP.QX") + "x");
    const auto made = load();
    EXPECT_TRUE(ever_showed(" Create FST "));

    core::byte_writer head;
    head.u16(639);
    head.u16(479);
    for (const double field : {0.01, -10.0, 70.0})
        head.f64(field);
    head.u16(63900);
    head.u16(30000);
    // The length is given because the bytes hold zeros, at which a plain literal would end.
    EXPECT_EQ(files.read("EU_MAP.FST"), head.bytes() + std::string("\1\0\2\0\xFF\xFF\x7E\2\x2B\1x", 11));
    EXPECT_EQ(files.read("EU_BORD.FST"), head.bytes() + std::string("\x0A\0\x14\0", 4));

    files.remove("EU_MAP.QX");
    files.remove("EU_BORD.QX");
    for (const auto& state : {made, load()}) {
        EXPECT_THAT(state.map, ElementsAre(1, 2, end_of_polyline, 638, 299));
        EXPECT_THAT(state.border, ElementsAre(10, 20));
        EXPECT_EQ(state.geometry.place("JO00AA"), (point{100, 200}));
    }
    EXPECT_FALSE(ever_showed("Load map"));
}

TEST_F(map_loading, a_tall_map_is_fitted_to_the_height_and_again_for_another_screen)
{
    files.write("EU_MAP.QX", source({.map_x = 10000, .map_y = 40000}));
    // The height is the tighter fit: 479 / 40000 is about 0.012, while the width alone would allow
    // 639 / 10000, about 0.064.
    EXPECT_DOUBLE_EQ(load().geometry.scale, 479 / 40000.0);
    EXPECT_EQ(files.read("EU_MAP.FST").size(), 32U);

    // The caches now on the disk are for 479 and must not be taken. At 599 / 40000 the border's
    // 1050 and 2050 give 15.7 and 30.7, so 15 and 30.
    patch_driver(0x6A);
    const auto state = load();
    EXPECT_DOUBLE_EQ(state.geometry.scale, 599 / 40000.0);
    EXPECT_THAT(state.border, ElementsAre(15, 30));
}

TEST_F(map_loading, a_damaged_cache_is_made_again)
{
    load();
    for (const char* name : {"EU_MAP.FST", "EU_BORD.FST"}) {
        const auto good = files.read(name);
        // In the cache's head the scale is at offset 4, left at 12, top at 20, map_x at 28 and
        // map_y at 30; the words start at 32.
        const auto with = [&](std::size_t offset, double value) {
            core::byte_writer field;
            field.f64(value);
            return std::string(good).replace(offset, 8, field.bytes());
        };
        const auto with_word = [&](std::size_t offset, std::uint16_t value) {
            core::byte_writer field;
            field.u16(value);
            return std::string(good).replace(offset, 2, field.bytes());
        };
        // Impossible fields, and then ones that are possible but not what the source gives.
        for (const auto& bad :
             {std::string(), good.substr(0, 31), good.substr(0, good.size() - 2),
              good + std::string(65536, 0), with(4, 0), with(4, NAN), with(4, 1e9), with(12, INFINITY),
              with(20, -1e300), with(4, std::ldexp(1.0, -16)), with(4, 0.02), with(12, -9), with(20, 71),
              with_word(28, 63901), with_word(30, 29999), with_word(32, 2), with_word(good.size() - 2, 21)}) {
            files.write(name, bad);
            EXPECT_EQ(load().map.size(), 5U);
            EXPECT_EQ(files.read(name), good);
        }
    }
}

TEST_F(map_loading, a_damaged_source_is_named_and_leaves_no_cache_of_either_kind)
{
    for (const auto& bad : {source(wide).substr(0, 24), source(wide) + std::string(65536, 0),
                            source({.map_x = 1000}), source({.map_left = NAN, .map_x = 1, .map_y = 1})}) {
        files.write("EU_MAP.QX", bad);
        map_state state;
        start([&] { load_map_data(state); });
        EXPECT_THAT(screen.text(), HasSubstr("\\EU_MAP.QX is damaged!"));
        type("\r");
        EXPECT_FALSE(running());
        EXPECT_THAT(files.names(), ElementsAre("EU_BORD.QX", "EU_MAP.QX", "PREFIXES.QX"));
    }
}

TEST_F(map_loading, without_graphics_or_without_an_outline_nothing_is_made_or_said)
{
    use_adapter(platform::adapter_kind::text_only);
    EXPECT_THAT(load().map, IsEmpty());

    use_adapter(platform::adapter_kind::vga);
    files.remove("EU_MAP.QX");
    // The border file is still there, but without an outline it is not loaded either.
    EXPECT_THAT(load().border, IsEmpty());
    EXPECT_THAT(files.names(), ElementsAre("EU_BORD.QX", "PREFIXES.QX"));
}

TEST_F(map_loading, caches_that_cannot_be_written_are_said_once_and_the_map_is_there)
{
    disk.fail_from(call::write);
    map_state state;
    start([&] { load_map_data(state); });
    EXPECT_THAT(screen.text(), HasSubstr("\\EU_MAP.FST cannot be written!"));
    // One key must end the load, although neither of the two caches could be written.
    type("\r");
    ASSERT_FALSE(running());

    free_map_data(state);
    load_map_data(state);
    EXPECT_EQ(state.map.size() + state.border.size(), 7U);
    EXPECT_THAT(files.names(), ElementsAre("EU_BORD.QX", "EU_MAP.QX", "PREFIXES.QX"));
}

TEST_F(map_loading, the_longest_map_loads_in_windows_for_resolva_and_is_freed_whole)
{
    // 32767 words and the odd byte make 65535 bytes behind the head; the damage test refuses
    // 65536.
    files.write("EU_MAP.QX", source(wide, std::vector<std::uint16_t>(32767, 550)) + "x");
    const auto blocks = core::alloc_cnt();
    map_state state{.style = map_style::grid_only};
    load_map_data(state);
    EXPECT_EQ(state.map, point_stream(32767, 5));
    EXPECT_TRUE(ever_showed("  Load map  "));
    EXPECT_TRUE(ever_showed("Load borders"));

    free_map_data(state);
    EXPECT_EQ(core::alloc_cnt(), blocks);
}

} // namespace
} // namespace maps
