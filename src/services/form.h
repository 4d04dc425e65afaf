#pragma once

#include "services/line_editor.h"
#include "services/window.h"

#include <functional>
#include <optional>
#include <vector>

namespace services {

/// A dialog's ring of fields and buttons. Enter and Tab lead from a field to the next stop, Shift-Tab to the
/// one before, and Esc ends the dialog. Stops are drawn as they are added.
class form {
public:
    using stop = std::size_t;

    /// What a button does with a key that means nothing to it.
    enum class stray_key { moves_on, is_ignored };

    explicit form(stray_key on_button = stray_key::moves_on) : on_button_(on_button) {}
    form(const form&) = delete;
    form& operator=(const form&) = delete;

    /// A field in `menuinvcol`. `when_left` may check and change the text, which is then shown again.
    /// The text must outlive the form.
    stop add_field(field place, std::string& text, std::function<void(edit_result)> when_left = {});

    /// A stop that edits and draws by itself.
    stop add_stop(std::function<edit_result()> visit);

    stop add_ok_button(button face);
    stop add_abort_button(button face);

    /// Where run() starts. Called from a stop, it says where to go next.
    void focus(stop next) { chosen_ = next; }
    /// Called from a stop, it keeps the focus there.
    void stay() { chosen_ = current_; }

    /// True if the OK button ended it. It may be run again, after a complaint about a field.
    [[nodiscard]] bool run();

private:
    struct entry {
        std::function<edit_result()> visit;
        /// What Enter means here, if it ends the dialog.
        std::optional<bool> verdict;
    };

    stop add(entry added);
    stop add_button(button face, bool verdict);
    edit_result wait_on(button face) const;

    std::vector<entry> stops_;
    stray_key on_button_;
    stop current_ = 0;
    std::optional<stop> chosen_;
    bool backwards_ = false;
};

} // namespace services
