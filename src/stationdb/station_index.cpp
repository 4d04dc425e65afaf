/*
 * Holds one index as a flat block of entries of equal size in handle memory, laid out as in its
 * file behind the head. It is either loaded whole from the file and then changed by updates that
 * rewrite the file, or begun empty, filled by appending and sorted once. Each way of changing the
 * entries also renews the note on whether they are in key order, and the search relies on that to
 * choose its method.
 */
#include "stationdb/station_index.h"

#include "core/paths.h"
#include "platform/files.h"

#include <utility>

namespace stationdb {
namespace {

constexpr std::string_view index_file_head = "INDEX   ";

} // namespace

// The position is at the end of the entry, so this works for any key width.
std::uint32_t pos_of(std::string_view entry)
{
    return core::byte_reader(entry.substr(entry.size() - sizeof(index_entry::pos))).u32();
}

station_index::station_index(const index_kind& kind) : kind_(kind)
{
    const auto found = platform::read_file_and_state(path());
    unreadable_ = found.state == platform::file_state::unreadable;
    // A file shorter than its head leaves the index empty. Entries beyond most_stations are cut
    // off.
    if (found.bytes.size() >= index_file_head.size())
        assign(
            std::string_view(found.bytes).substr(index_file_head.size(), most_stations * kind.entry_size()));
}

station_index::station_index(const index_kind& kind, std::size_t room)
    : kind_(kind), handle_(hmem_alloc(room * kind.entry_size()))
{
}

station_index::~station_index()
{
    hmem_free(handle_);
}

index_entry station_index::operator[](std::size_t number) const
{
    std::array<char, sizeof(index_entry)> buffer{};
    hmem_read(handle_, std::span(buffer).first(kind_.entry_size()), number * kind_.entry_size());
    const std::string_view entry(buffer.data(), kind_.entry_size());
    return {entry.substr(0, kind_.key_width), pos_of(entry)};
}

std::optional<std::size_t> station_index::search(std::string_view key) const
{
    if (!in_key_order_) {
        for (std::size_t number = 0; number < cnt_; ++number)
            if ((*this)[number].key == key)
                return number;
        return std::nullopt;
    }
    // Narrows down to the first key that is not less than the wanted one, so duplicates give the
    // first. In A, B, B, C a search for B tries 2, 1 and 0 and ends at 1.
    std::size_t low = 0;
    for (auto high = cnt_; low < high;) {
        const auto middle = (low + high) / 2;
        if ((*this)[middle].key.view() < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low < cnt_ && (*this)[low].key == key ? std::optional(low) : std::nullopt;
}

void station_index::append(const core::callinfo& station, std::uint32_t pos)
{
    const auto key = kind_.key_of(station);
    // After a failed write the count stays, and the next entry goes to the same place.
    if (key && hmem_write(handle_, bytes_of({*key, pos}), cnt_ * kind_.entry_size())) {
        ++cnt_;
        in_key_order_ = false;
    }
}

void station_index::sort()
{
    // With no entries, cnt_ - 1 would wrap around to a huge number.
    if (!empty())
        quicksort(handle_, 0, cnt_ - 1, kind_.entry_size(), kind_.fcmp);
    // Checked and not taken for granted, because fcmp may compare less than the whole key.
    in_key_order_ = is_in_key_order(entries());
}

core::failed_file station_index::update(const std::optional<index_entry>& new_entry, std::uint32_t pos)
{
    // Written from what could be read of it, it would lose all its entries; the reorganisation makes it anew.
    if (unreadable_)
        return {};
    const auto old = entries();
    // Empty means that there is nothing to insert, or nothing any more.
    auto waiting = new_entry ? bytes_of(*new_entry) : std::string();
    std::string updated;
    for (core::byte_reader rest(old); rest.remaining() > 0;) {
        const auto entry = rest.take(kind_.entry_size());
        // The new entry goes before the first greater one, and so behind its equals. The exchange
        // empties `waiting`, so it is inserted only once.
        if (!waiting.empty() && kind_.fcmp(entry, waiting) > 0)
            updated += std::exchange(waiting, {});
        if (pos == 0 || pos_of(entry) != pos)
            updated += entry;
    }
    // Still filled if no entry was greater; the new one is then the last.
    updated += waiting;
    if (updated.size() > most_stations * kind_.entry_size())
        return path();
    // Memory changes before the file does, so after a failed save the index here already has the
    // new state.
    assign(updated);
    return platform::save_file(path(), file_contents()) ? core::failed_file{} : path();
}

core::replacement station_index::as_file(std::string temporary) const
{
    return {kind_.file_name, std::move(temporary), file_contents()};
}

std::string station_index::path() const
{
    return core::program_file(kind_.file_name);
}

std::string station_index::file_contents() const
{
    return std::string(index_file_head) + entries();
}

std::string station_index::bytes_of(const index_entry& entry) const
{
    core::byte_writer fields;
    fields.text(entry.key.view(), kind_.key_width);
    fields.u32(entry.pos);
    return fields.bytes();
}

std::string station_index::entries() const
{
    std::string bytes(cnt_ * kind_.entry_size(), '\0');
    hmem_read(handle_, bytes, 0);
    return bytes;
}

void station_index::assign(std::string_view entries)
{
    hmem_free(std::exchange(handle_, hmem_alloc(entries.size())));
    // If the memory can't be had or written, the index is empty. The division drops an incomplete
    // entry at the end.
    cnt_ = hmem_write(handle_, entries, 0) ? entries.size() / kind_.entry_size() : 0;
    in_key_order_ = is_in_key_order(entries);
}

bool station_index::is_in_key_order(std::string_view entries) const
{
    // Another program's file, or one whose keys are longer than the sort compares, may be in another order.
    const auto key_at = [&](std::size_t number) {
        const auto key = entries.substr(number * kind_.entry_size(), kind_.key_width);
        // The filling NULs don't belong to the key. A key of full width has none and is taken
        // whole.
        return key.substr(0, key.find('\0'));
    };
    // Equal neighbours are in order, and so are indexes with one entry or none.
    for (std::size_t number = 1; number < entries.size() / kind_.entry_size(); ++number)
        if (key_at(number) < key_at(number - 1))
            return false;
    return true;
}

} // namespace stationdb
