#pragma once

#include <string>
#include <string_view>

namespace support {

/// Video memory as a test wants to see it. Texts are UTF-8.
class screen_reader {
public:
    std::string at(int x, int y, int length) const;
    /// Without trailing blanks.
    std::string row(int y) const;
    /// All rows, each with a line end.
    std::string text() const;
    int attribute(int x, int y) const;

    /// {-1, -1} while it is hidden.
    std::pair<int, int> cursor() const;

    bool is_graphic() const;
    int pixel(int x, int y) const;
};

} // namespace support
