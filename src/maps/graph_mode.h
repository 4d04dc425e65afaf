#pragma once

// From the text screen to a picture and back.

#include "dialogs/screen.h"
#include "platform/keyboard.h"
#include "services/canvas.h"
#include "services/dvideo.h"

#include <functional>
#include <optional>

namespace maps {

/// While it exists the screen shows graphics. Then the text is back, with the cursor hidden.
class graph_mode {
public:
    /// Says in a box why, if the graphics can't be had.
    graph_mode();
    ~graph_mode();
    graph_mode(const graph_mode&) = delete;
    graph_mode& operator=(const graph_mode&) = delete;

    explicit operator bool() const { return picture_.has_value(); }
    /// Only if the graphics are on.
    services::canvas& picture() { return *picture_; }

private:
    void text_mode();

    std::optional<services::saved_screen> map_save;
    std::optional<services::canvas> picture_;
};

using painter = std::function<void(services::canvas&)>;

/// Shows a picture until any key is pressed.
void show_picture(const painter& paint);

/// The same, but if the key is P the picture is printed first.
void show_printable_picture(const dialogs::screen_settings& settings, const painter& paint);

/// Shows a picture until Enter, Esc or Space; P prints it. Other keys go to `changes_picture`, and if that
/// says so the picture is painted afresh.
void browse_pictures(const dialogs::screen_settings& settings, const painter& paint,
                     const std::function<bool(platform::key)>& changes_picture);

} // namespace maps
