#pragma once

#include "core/bytes.h"
#include "dialogs/screen.h"
#include "maps/map.h"
#include "services/canvas.h"
#include "services/dvideo.h"
#include "services/egavga.h"
#include "support/pc_test.h"
#include "support/sample_log.h"

#include <ostream>

namespace services {

inline void PrintTo(point place, std::ostream* out)
{
    *out << place.x << ',' << place.y;
}

} // namespace services

namespace maps {

using namespace services;

/// A VGA at 640x480, with a few prefixes and no map.
class maps_test : public support::pc_test {
protected:
    maps_test()
    {
        use_adapter(platform::adapter_kind::vga);
        files.write("PREFIXES.QX", support::few_prefixes);
    }

    void use_adapter(platform::adapter_kind kind, int rows = 25)
    {
        set_adapter(kind, {.rows = rows});
        get_graphics();
    }

    /// The top left corner of the text, where it is first seen whole in that colour.
    static std::optional<point> find_text(std::string_view text, int colour = maptextcol);

    struct scored {
        std::uint16_t points;
        std::uint16_t hour = 14;
        std::uint16_t min = 0;
        std::uint16_t direction = 0;
    };

    /// A log of QSOs with nothing but these figures, and a header that counts them.
    static core::band_log log_of(const std::vector<scored>& scores);

    dialogs::screen_settings settings;
};

} // namespace maps
