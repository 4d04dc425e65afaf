#include "core/wildmat.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace core {
namespace {

/// Takes a set, from behind its '[' to its ']', off the pattern.
bool match_set(char character, std::string_view& pattern)
{
    auto set = pattern.substr(0, pattern.find(']'));
    pattern.remove_prefix(std::min(set.size() + 1, pattern.size()));
    const bool negated = set.starts_with('^');
    set.remove_prefix(negated ? 1 : 0);

    const auto wanted = static_cast<signed char>(character);
    bool found = false;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (set[i] == '-' && i + 1 < set.size()) {
            found |= i > 0 && static_cast<signed char>(set[i - 1]) <= wanted &&
                     wanted <= static_cast<signed char>(set[i + 1]);
            ++i;
        } else {
            found |= set[i] == character;
        }
    }
    return found != negated;
}

/// Takes one element other than '*' off the pattern.
bool match_one(char character, std::string_view& pattern)
{
    const char element = pattern.front();
    pattern.remove_prefix(1);
    if (element == '[')
        return match_set(character, pattern);
    if (element != '\\')
        return element == '?' || element == character;

    const bool same = pattern.starts_with(character);
    pattern.remove_prefix(same ? 1 : 0);
    return same;
}

/// Matches the pattern up to its next '*' or its end. On success both texts have moved on that far.
bool match_run(std::string_view& text, std::string_view& pattern)
{
    auto rest = text;
    auto elements = pattern;
    for (; !elements.empty() && elements.front() != '*'; rest.remove_prefix(1))
        if (rest.empty() || !match_one(rest.front(), elements))
            return false;
    if (elements.empty() && !rest.empty() && rest.front() != '/')
        return false;
    text = rest;
    pattern = elements;
    return true;
}

/// Matches a '*' and the run behind it, and returns what the '*' covered. The shortest cover leaves most
/// for the stars that follow, so there is never a reason to come back and try a longer one.
std::optional<std::string_view> Star(std::string_view& text, std::string_view& pattern)
{
    pattern.remove_prefix(1);
    const auto whole = text;
    for (auto covered = pattern.empty() ? whole.size() : 0; covered <= whole.size(); ++covered) {
        text = whole.substr(covered);
        if (match_run(text, pattern))
            return whole.substr(0, covered);
    }
    return std::nullopt;
}

} // namespace

bool wildmat(std::string_view text, std::string_view pattern, capture_list* captures)
{
    if (!match_run(text, pattern))
        return false;
    // The caller learns what the stars covered only if the whole text matches.
    std::vector<std::string_view> covers;
    while (!pattern.empty()) {
        const auto covered = Star(text, pattern);
        if (!covered)
            return false;
        covers.push_back(*covered);
    }
    if (captures != nullptr)
        captures->insert(captures->end(), covers.begin(), covers.end());
    return true;
}

} // namespace core
