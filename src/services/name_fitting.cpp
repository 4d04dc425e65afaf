#include "services/name_fitting.h"

#include "core/text.h"
#include "services/latin_spelling.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace services {
namespace {

constexpr std::string_view left_out = "...";

bool is_showable(std::string_view name)
{
    while (!name.empty()) {
        const auto first = platform::decode_first(name);
        if (first && !platform::to_cp437(first->character))
            return false;
        name.remove_prefix(first ? first->length : 1);
    }
    return true;
}

/// `coded`: every character that the PC lacks shows as its code, so that no two names look alike.
std::string spelled(std::string_view name, bool coded)
{
    if (is_showable(name))
        return platform::cp437(name);
    std::string text;
    while (!name.empty()) {
        const auto first = platform::decode_first(name);
        if (!first) {
            // Taken as code page 437 already.
            text += name.front();
            name.remove_prefix(1);
            continue;
        }
        const auto character = first->character;
        name.remove_prefix(first->length);
        const auto picture = platform::to_cp437(character);
        const auto latin = coded ? std::string_view() : latin_spelling(character);
        // The Greek letters that code page 437 has, as symbols, are spelled with the others of the name.
        if (picture && (coded || !is_greek(character)))
            text += static_cast<char>(*picture);
        else if (!latin.empty())
            text += latin;
        else
            text += core::format("<%X>", static_cast<unsigned>(character));
    }
    return text;
}

std::size_t common_start(std::string_view one, std::string_view other)
{
    return static_cast<std::size_t>(std::ranges::mismatch(one, other).in1 - one.begin());
}

/// The beginning and the end that a cut name keeps. Of a shorter name the pieces are shorter, and so unlike.
struct pieces {
    std::string_view head;
    std::string_view tail;

    pieces(std::string_view name, std::size_t head_size, std::size_t tail_size)
        : head(name.substr(0, head_size)), tail(name.substr(name.size() - std::min(tail_size, name.size())))
    {
    }

    bool operator==(const pieces&) const = default;
};

struct pieces_hash {
    std::size_t operator()(const pieces& kept) const
    {
        const std::hash<std::string_view> hash;
        return hash(kept.head) * 31 + hash(kept.tail);
    }
};

/// All the names to tell apart, and for each cut that was asked for, how many names keep the same pieces.
class name_set {
public:
    explicit name_set(std::vector<std::string> names) : names_(std::move(names))
    {
        std::ranges::sort(names_);
        names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
    }

    /// Whether no other name keeps the same pieces at this cut.
    bool stands_apart(std::string_view name, std::size_t head, std::size_t tail)
    {
        auto [counted, is_new] = counts_.try_emplace({head, tail});
        if (is_new)
            for (const auto& other : names_)
                ++counted->second[pieces(other, head, tail)];
        const auto same = counted->second.find(pieces(name, head, tail));
        return same != counted->second.end() && same->second == 1;
    }

    /// How far the name goes alike with the name most like it. In sorted order that is a neighbour.
    std::size_t deepest_common_start(std::string_view name) const
    {
        const auto place = std::ranges::lower_bound(names_, name);
        std::size_t deepest = 0;
        if (place != names_.begin())
            deepest = common_start(name, *std::prev(place));
        if (place != names_.end() && std::next(place) != names_.end())
            deepest = std::max(deepest, common_start(name, *std::next(place)));
        return deepest;
    }

private:
    std::vector<std::string> names_;
    std::map<std::pair<std::size_t, std::size_t>, std::unordered_map<pieces, std::size_t, pieces_hash>>
        counts_;
};

std::string fitted(const std::string& name, std::size_t width, name_set& all)
{
    if (name.size() <= width)
        return name;
    const auto room = width - left_out.size();
    const auto cut = [&](std::size_t head) {
        return name.substr(0, head) + std::string(left_out) + name.substr(name.size() - (room - head));
    };

    // The end is the more telling part of names that are told apart by a date or a number.
    const auto balanced = room / 2;
    for (auto head = balanced; head > 0; --head)
        if (all.stands_apart(name, head, room - head))
            return cut(head);
    for (auto head = balanced + 1; head < room; ++head)
        if (all.stands_apart(name, head, room - head))
            return cut(head);

    const auto deepest = std::min(all.deepest_common_start(name), name.size() - 1);
    const auto tail = std::min(room / 3, name.size() - deepest - 1);
    const auto middle = room - left_out.size() - tail;
    return std::string(left_out) + name.substr(deepest + 1 - middle, middle) + std::string(left_out) +
           name.substr(name.size() - tail);
}

} // namespace

std::vector<std::string> fitted_names(std::span<const name_in_cells> names)
{
    std::vector<std::string> shown;
    std::unordered_map<std::string, std::size_t> uses;
    for (const auto& entry : names)
        ++uses[shown.emplace_back(spelled(entry.name, false))];
    for (std::size_t index = 0; index < names.size(); ++index)
        if (uses[shown[index]] > 1 && !is_showable(names[index].name))
            shown[index] = spelled(names[index].name, true);

    name_set all(shown);
    std::vector<std::string> fitted_ones;
    for (std::size_t index = 0; index < names.size(); ++index)
        fitted_ones.push_back(fitted(shown[index], names[index].width, all));
    return fitted_ones;
}

} // namespace services
