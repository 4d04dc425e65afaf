#pragma once

#include "core/fixed_text.h"
#include "platform/keyboard.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace logger {

/// The text being typed, with a memory of the last items from which a word can be completed.
class entry_line {
public:
    /// The cells of its field. Inserting can make the text longer than that.
    static constexpr std::size_t width = 60;

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    std::size_t cursor() const { return cursor_; }
    bool inserting() const { return do_insert_; }

    /// Types, moves, erases or completes; other keys are ignored. False if the key had to be refused.
    [[nodiscard]] bool edit(platform::key pressed);

    /// Brings back the word as it was typed. False if no completion is under way.
    bool cancel_completion();

    void clear();

    /// Keeps the item for completion, in place of the oldest.
    void remember(std::string_view item);

private:
    static constexpr std::size_t history_slots = 20;
    using word = core::fixed_text<32>;

    struct completion {
        /// The slot on offer.
        std::size_t hist_act;
        /// Where the word begins, and what had been typed of it.
        std::size_t hist_pos;
        word hist_str;
    };

    bool type(char character);
    bool put(std::string_view characters, std::size_t last_position);
    bool complete(bool backwards);
    void replace_word(std::string_view replacement);

    std::string text_;
    std::size_t cursor_ = 0;
    bool do_insert_ = false;

    std::array<word, history_slots> hist_;
    /// The slot that is written next.
    std::size_t hist_ptr_ = 0;
    std::optional<completion> completing_;
};

} // namespace logger
