#include "logger/entry_line.h"

#include "core/text.h"
#include "logger/items.h"

#include <algorithm>

namespace logger {
namespace {

using platform::key;

constexpr std::size_t longest_line = 79;
constexpr std::size_t longest_completed_line = 74;
constexpr std::size_t last_cell = entry_line::width - 1;
constexpr std::size_t last_position_of_portable = 75;

constexpr char sharp_s = '\xE1';
constexpr std::string_view signs = " :?*,/";

/// On a German keyboard ':' and '/' need Shift, so keys that don't stand in for them.
char typed_by(char character)
{
    if (character == '+')
        return ':';
    return character == '-' || character == sharp_s ? '/' : core::upper(character);
}

} // namespace

bool entry_line::edit(key pressed)
{
    switch (pressed) {
    case key::up:
    case key::down: return cursor_ < text_.size() || complete(pressed == key::up);
    case key::ins: do_insert_ = !do_insert_; return true;
    case key::left: cursor_ -= cursor_ > 0 ? 1 : 0; break;
    case key::right: cursor_ = std::min(cursor_ + 1, text_.size()); break;
    case key::del: text_.erase(cursor_, 1); break;
    case key::backspace:
        if (cursor_ > 0)
            text_.erase(--cursor_, 1);
        break;
    default: return type(typed_by(platform::character_of(pressed)));
    }
    completing_.reset();
    return true;
}

bool entry_line::cancel_completion()
{
    if (!completing_)
        return false;
    replace_word(completing_->hist_str);
    completing_.reset();
    return true;
}

void entry_line::clear()
{
    text_.clear();
    cursor_ = 0;
    completing_.reset();
}

void entry_line::remember(std::string_view item)
{
    hist_[hist_ptr_] = item;
    hist_ptr_ = (hist_ptr_ + 1) % history_slots;
}

bool entry_line::type(char character)
{
    if (character == '#')
        return put("/P", last_position_of_portable);
    const std::string_view typed(&character, 1);
    if (core::is_letter(character) || core::is_digit(character) || core::contains(signs, typed))
        return put(typed, last_cell);
    return true;
}

bool entry_line::put(std::string_view characters, std::size_t last_position)
{
    const auto replaced = do_insert_ ? 0 : std::min(characters.size(), text_.size() - cursor_);
    if (cursor_ > last_position || text_.size() - replaced + characters.size() > longest_line)
        return false;
    text_.replace(cursor_, replaced, characters);
    cursor_ += characters.size();
    completing_.reset();
    return true;
}

bool entry_line::complete(bool backwards)
{
    if (!completing_) {
        const auto start = text_.find_last_of(item_separators) + 1;
        completing_ = {hist_ptr_, start, text_.substr(start)};
    }
    auto& slot = completing_->hist_act;
    do {
        slot = (slot + (backwards ? history_slots - 1 : 1)) % history_slots;
        if (slot == hist_ptr_)
            return false;
    } while (hist_[slot].empty() || !hist_[slot].view().starts_with(completing_->hist_str.view()));

    replace_word(hist_[slot]);
    if (cursor_ > last_cell) {
        cursor_ = last_cell;
        text_.resize(std::min(text_.size(), longest_completed_line));
    }
    return true;
}

void entry_line::replace_word(std::string_view replacement)
{
    text_.resize(std::min(text_.size(), completing_->hist_pos));
    text_ += replacement;
    cursor_ = text_.size();
}

} // namespace logger
