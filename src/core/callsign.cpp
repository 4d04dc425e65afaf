/*
 * Cuts a callsign at its slashes into prefix, call and addition through a view that shrinks with
 * each part taken, and joins the parts again for the normalised form.
 */
#include "core/callsign.h"

#include "core/text.h"

#include <algorithm>

namespace core {
namespace {

/// Takes the text up to the next slash, and the slash, off `rest`.
std::string_view take_part(std::string_view& rest)
{
    const auto part = rest.substr(0, rest.find('/'));
    rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    return part;
}

} // namespace

std::string call_parts::full() const
{
    return (prefix.empty() ? "" : prefix + '/') + call + (add.empty() ? "" : '/' + add);
}

call_parts splitcall(std::string_view rawcall)
{
    call_parts parts;
    auto bare = take_part(rawcall);
    // One to three characters can't be a call, which needs four, so DL1ABC/P skips this step.
    if (!bare.empty() && bare.size() <= longest_prefix) {
        parts.prefix = bare;
        bare = take_part(rawcall);
    }
    if (bare.size() >= 4 && bare.size() <= 12 && rawcall.size() <= longest_addition) {
        parts.call = bare;
        parts.add = rawcall;
    }
    return parts;
}

std::string make_norm_call(std::string_view call)
{
    auto parts = splitcall(call);
    if (parts.add.size() != 1 || !is_digit(parts.add.front()))
        parts.add.clear();
    // OE/X leaves a prefix but no call, so the call alone decides.
    return parts.call.empty() ? "" : parts.full();
}

} // namespace core
