#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// As much of an xterm as the suite and a shell use. Texts are UTF-8.
class terminal_emulator {
public:
    /// Colours are the terminal's numbers; -1 is its default.
    struct style {
        int foreground = -1;
        int background = -1;
        bool bold = false;
        bool blink = false;
        bool reverse = false;

        bool operator==(const style&) const = default;
    };

    /// Without a second screen, as GNU screen is set up at first, it ignores the codes for it.
    terminal_emulator(int columns, int rows, bool has_alternate_screen = true);

    void feed(std::string_view bytes);
    /// Blanks the screen, as the least helpful terminals do.
    void resize(int columns, int rows);

    /// Without trailing blanks.
    std::string row(int y) const;
    /// All rows, each with a line end. On the normal screen, those that have scrolled off it come first.
    std::string text() const;
    style style_at(int x, int y) const { return shown().lines[y][x].look; }

    /// {-1, -1} while it is hidden.
    std::pair<int, int> cursor() const;
    /// The last that was asked for: 0 the user's own, 1 a block, 3 an underline.
    int cursor_shape() const { return cursor_shape_; }
    int bells() const { return bells_; }

    bool on_alternate_screen() const { return on_alternate_; }
    /// Whether screen, colours and cursor are as a shell expects them.
    bool is_as_found() const;

private:
    struct cell {
        std::string character = " ";
        style look;
    };
    struct page {
        std::vector<std::vector<cell>> lines;
        int x = 0;
        int y = 0;
    };

    page& shown() { return on_alternate_ ? alternate_ : normal_; }
    const page& shown() const { return on_alternate_ ? alternate_ : normal_; }
    page blank_page() const;

    /// The number of bytes used; 0 if more must come first.
    std::size_t interpret(std::string_view bytes);
    void control_sequence(std::string_view parameters, char command);
    void set_style(const std::vector<int>& numbers);
    void erase_line(int y, int from_x);
    void put(std::string_view character);
    void line_feed();

    int columns_;
    int rows_;
    page normal_;
    page alternate_;
    bool has_alternate_;
    bool on_alternate_ = false;
    std::string scrolled_off_;
    style look_;
    bool cursor_visible_ = true;
    int cursor_shape_ = 0;
    int bells_ = 0;
    std::string unfinished_;
};

} // namespace support
