/*
 * Keeps a terminal line's settings as a small text of keyed lines in a file, and takes them back
 * only if the text is exactly what writing them would give. The constructor settles the file's
 * path and the line's identity, on which the other methods rely. Writing renders the settings and
 * replaces the file; reading parses the text, renders the result again and compares the two.
 */
#include "platform/line_mark.h"

#include "platform/file.h"
#include "platform/files.h"
#include "platform/pc.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view heading = "TARVOLIN PRINTER LINE";
constexpr std::string_view line_end = "\r\n";
/// Far more than a mark ever holds.
constexpr std::uint64_t largest_mark = 4096;

/// "/dev/pts/3" gives "pts-3".
std::string name_of(const std::string& device)
{
    // A path outside /dev/ keeps its first slash as a dash: "/tmp/x" gives "-tmp-x". Two paths may
    // share a name, as "a/b" and "a-b" do; the DEVICE line then tells their marks apart.
    std::string name = device.starts_with("/dev/") ? device.substr(5) : device;
    std::ranges::replace(name, '/', '-');
    return name;
}

// Fills the digits from the last to the first and drops what does not fit: 0x1B2 in two digits is
// "b2". The fixed width and lower case give equal settings equal text, which read() needs.
std::string hex(std::uint32_t value, int digits)
{
    std::string text(static_cast<std::size_t>(digits), '0');
    for (auto at = text.rbegin(); at != text.rend(); ++at, value >>= 4)
        *at = "0123456789abcdef"[value & 0xF];
    return text;
}

/// Reads the mark line by line. Whatever it lets through is checked by writing it again.
class mark_reader {
public:
    explicit mark_reader(std::string_view text) : text_(text) {}

    /// The rest of the line, which must begin with the key.
    std::optional<std::string_view> line(std::string_view key)
    {
        const auto end = text_.find(line_end);
        if (end == std::string_view::npos || !text_.starts_with(key))
            return std::nullopt;
        // No key contains a line end, so the end found lies at or behind the key and the length
        // can't go below zero.
        const auto rest = text_.substr(key.size(), end - key.size());
        text_.remove_prefix(end + line_end.size());
        return rest;
    }

    // The whole rest of the line must be digits, and an empty one fails. "5" passes for 00000005
    // here, but not the comparison in read().
    std::optional<std::uint32_t> number(std::string_view key)
    {
        const auto digits = line(key);
        std::uint32_t value = 0;
        if (!digits)
            return std::nullopt;
        const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value, 16);
        return error == std::errc{} && end == digits->data() + digits->size() ? std::optional(value)
                                                                              : std::nullopt;
    }

private:
    std::string_view text_;
};

// Takes the lines in the order in which text_of() writes them, so the two must change together.
// The device's name and anything behind END are not judged here; the comparison in read() does
// that.
std::optional<termios> settings_in(std::string_view text)
{
    mark_reader mark(text);
    termios own{};
    if (!mark.line(heading) || !mark.line("DEVICE "))
        return std::nullopt;
    const auto input = mark.number("IFLAG ");
    const auto output = mark.number("OFLAG ");
    const auto control = mark.number("CFLAG ");
    const auto local = mark.number("LFLAG ");
    const auto discipline = mark.number("LINE ");
    const auto characters = mark.line("CC ");
    const auto input_speed = mark.number("ISPEED ");
    const auto output_speed = mark.number("OSPEED ");
    // The discipline has to fit the single byte of c_line, or 100 (hex) would become 0. The exact
    // length of the characters keeps the loop below inside the text.
    if (!input || !output || !control || !local || !discipline || *discipline > 0xFF || !characters ||
        characters->size() != 2 * NCCS || !input_speed || !output_speed || !mark.line("END"))
        return std::nullopt;
    own.c_iflag = *input;
    own.c_oflag = *output;
    own.c_cflag = *control;
    own.c_lflag = *local;
    own.c_line = static_cast<cc_t>(*discipline);
    for (std::size_t i = 0; i < NCCS; ++i) {
        unsigned value = 0;
        const auto* digits = characters->data() + 2 * i;
        const auto [end, error] = std::from_chars(digits, digits + 2, value, 16);
        if (error != std::errc{} || end != digits + 2)
            return std::nullopt;
        own.c_cc[i] = static_cast<cc_t>(value);
    }
    // On Linux these calls also store the speed in c_cflag, so they must follow its assignment.
    // They fail for a value that is no speed code.
    if (cfsetispeed(&own, *input_speed) != 0 || cfsetospeed(&own, *output_speed) != 0)
        return std::nullopt;
    return own;
}

} // namespace

line_mark::line_mark(int descriptor, const std::string& device)
{
    std::error_code error;
    // Links are followed, so that a line has one mark however it is spelled.
    const auto real = fs::canonical(device, error);
    const auto path = error ? device : real.string();
    path_ = fs::absolute(pc().program_directory + '.' + name_of(path) + ".line", error).string();
    struct stat status {};
    // The number of the device itself, not of the file system it is on: /dev/ttyS0 gives "4:64
    // /dev/ttyS0". If it can't be had, 0:0 is written.
    const auto number = ::fstat(descriptor, &status) == 0 ? status.st_rdev : 0;
    device_ = std::to_string(major(number)) + ':' + std::to_string(minor(number)) + ' ' + path;
}

std::string line_mark::text_of(const termios& own) const
{
    std::string characters;
    for (const cc_t character : own.c_cc)
        characters += hex(character, 2);
    const std::pair<std::string_view, std::string> lines[] = {
        {heading, ""},
        {"DEVICE ", device_},
        {"IFLAG ", hex(own.c_iflag, 8)},
        {"OFLAG ", hex(own.c_oflag, 8)},
        {"CFLAG ", hex(own.c_cflag, 8)},
        {"LFLAG ", hex(own.c_lflag, 8)},
        {"LINE ", hex(own.c_line, 2)},
        {"CC ", characters},
        {"ISPEED ", hex(cfgetispeed(&own), 8)},
        {"OSPEED ", hex(cfgetospeed(&own), 8)},
        {"END", ""},
    };
    std::string text;
    for (const auto& [key, value] : lines)
        text += std::string(key) + value + std::string(line_end);
    return text;
}

std::optional<termios> line_mark::read() const
{
    const auto opened = is_ours() ? file::open_for_reading(path_) : std::nullopt;
    if (!opened || opened->size() > largest_mark)
        return std::nullopt;
    const auto text = opened->read(0, largest_mark);
    if (!text)
        return std::nullopt;
    // A mark of another line, or one that is damaged anywhere, does not come out the same.
    const auto own = settings_in(*text);
    return own && text_of(*own) == *text ? own : std::nullopt;
}

// Looks at the name without following a link. A missing file counts as ours, or the first mark
// could never be written.
bool line_mark::is_ours() const
{
    std::error_code error;
    const auto status = fs::symlink_status(path_, error);
    return fs::is_regular_file(status) || status.type() == fs::file_type::not_found;
}

bool line_mark::write(const termios& own) const
{
    // save_file() would follow a link and replace its target, so the name is checked first.
    return is_ours() && save_file(path_, text_of(own));
}

void line_mark::remove() const
{
    if (is_ours())
        remove_file(path_);
}

// unlink() may be called in a signal handler, and path_ was completed by the constructor, so
// nothing is allocated here.
void line_mark::remove_at_once() const
{
    ::unlink(path_.c_str());
}

} // namespace platform
