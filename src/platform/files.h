#pragma once

// Whole files. Paths are spelled as paths.h describes.

#include "platform/file.h"
#include "platform/process.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whether it is a regular file that can be read.
bool file_exists(std::string_view path);

/// Whether the file holds a program for this host, whatever its name and permissions.
bool is_program(std::string_view path);

/// Whether it is one of the suite's data files by its name, and is there in any form: the logs and contest
/// files (.CNT, .DES), the settings and tables (.QX, .DBF, .NFO, .DEX), the summary sheet's entries (.DAT)
/// and the sounds (.WAV).
bool is_data_file(std::string_view path);

/// Whether no write may replace it or add to it: a data file, or a program whatever its name. Programs have
/// no extension here, so an export called QSL would take the place of one.
bool is_kept(std::string_view path);

/// Whether both exist and are one file, however they are spelled or linked.
bool same_file(std::string_view one, std::string_view other);

/// What a reader finds by a file's name. Only a missing file may be made anew: one that is there but can't be
/// read is somebody's all the same.
enum class file_state {
    /// Nothing at all by that name.
    missing,
    /// Something that gives no file's bytes: a directory, a named pipe or a device, a link that leads
    /// nowhere,
    /// a file that may not be read or is far larger than anything the suite could have written, or a name
    /// that can't be looked up.
    unreadable,
    readable,
};

/// What read_file_and_state() would find there, for a reader of its own whose read failed or that only asks
/// whether the name is taken.
file_state state_of_file(std::string_view path);

struct file_contents {
    file_state state = file_state::missing;
    /// Empty unless readable.
    std::string bytes;
};

/// The whole file, or what keeps it from being read.
file_contents read_file_and_state(std::string_view path);

/// read_file_and_state() for callers to whom missing and unreadable are alike.
std::optional<std::string> read_file(std::string_view path);
/// The same for a file that is open already.
std::optional<std::string> read_file(const file& opened);

constexpr std::string_view temporary_file_name = "$$$$$$$$.QX";

enum class replace_result { ok = 0, not_created = 1, not_written = 2, not_renamed = 3 };

/// Who named a file that is written, which decides what it may replace. A link is kept, and the file at
/// its end is judged and replaced.
enum class named_by {
    /// A file of the program's own. A link of it may lead to a kept file only of its own name: that is the
    /// very file, kept elsewhere.
    program,
    /// An export, a report, a printout. Neither the name nor the file at the end of its link may be kept.
    person,
};

/// Whether a write under the name would replace a kept file, which it must not.
bool replaces_a_kept_file(std::string_view path, named_by whose);

/// Whether replace_file() would be allowed to try. Nothing is touched. A named pipe, socket or device is no
/// file to replace, nor is a link that leads nowhere, nor a kept file.
bool can_replace_file(std::string_view path, named_by whose = named_by::program);

/// Creates or replaces the file, whole or not at all: the bytes go to a temporary file beside it, are
/// synced, and take its name. A link is followed once, and the file it led to then is both judged and
/// replaced, so that a link that changes meanwhile can't lead the write to a kept file. Nor is it replaced
/// where it is `made_from`, the open file that the bytes were made of.
[[nodiscard]] replace_result replace_file(std::string_view path, std::string_view bytes,
                                          std::string_view temporary_name = temporary_file_name,
                                          named_by whose = named_by::program,
                                          const file* made_from = nullptr);

/// replace_file() for callers to whom all failures are alike.
[[nodiscard]] bool save_file(std::string_view path, std::string_view bytes,
                             named_by whose = named_by::program, const file* made_from = nullptr);

/// Whether replace_by_renaming() would be allowed to give the file at `from`, whether it is there yet or not,
/// the name `to`. Nothing is touched.
bool can_replace_by_renaming(std::string_view from, std::string_view to, named_by whose = named_by::program);

/// Gives the file the name in one step, as replace_file() gives its temporary file: a link at `to` is
/// followed once, and the file it led to then is judged and replaced, so the link stays. A rename can't
/// reach another file system, so the file it leads to must be on the same one as `from`.
[[nodiscard]] bool replace_by_renaming(std::string_view from, std::string_view to,
                                       named_by whose = named_by::program);

/// Writes and syncs the file in place: for a temporary file that rename_file() will give its real name.
[[nodiscard]] bool write_temporary_file(std::string_view path, std::string_view bytes);

/// Writes the bytes to a temporary file and returns what is read back; none if that fails. It takes turns
/// with replace_file() over the name, and gives the name up before it writes, so no file stays behind.
std::optional<std::string> pass_through_temporary_file(std::string_view path, std::string_view bytes);

/// Makes a file that is not there yet in any form, with the bytes, synced, and returns it open: the maker
/// judges by it, and not by the name, whether a file there is still the one it made. None if the name is
/// taken, or if the file could not be written; what was made of it then is taken back.
std::optional<file> create_file(std::string_view path, std::string_view bytes);

/// Creates the file if need be. Not synced. Only a regular file is appended to.
[[nodiscard]] bool append_file(std::string_view path, std::string_view bytes);

/// Replaces a file of the new name in one step.
[[nodiscard]] bool rename_file(std::string_view from, std::string_view to);

bool remove_file(std::string_view path);

/// A claim on a file that outlives its replacement and ends with the process at the latest.
/// It is held on a hidden file beside it.
class file_claim {
public:
    /// None if another process has claimed the file. Where nothing can be written, nothing needs guarding
    /// and the claim is granted.
    static std::optional<file_claim> take(std::string_view path);

private:
    std::optional<file> lock_;
};

/// A turn at a file that more than one of the suite's programs may change, held from its reading to its
/// replacement, so that neither loses the other's change. It ends when it goes, or with the process.
///
/// The turn is a lock (flock) on a hidden file of its own beside the file, `.NAME.turn`, which outlives the
/// file's replacement. It is not the claim's file: the logger claims its files for its whole run, and
/// RESOLVA must still take its turn at them, while the logger never waits for a turn. A second kind of lock
/// on the claim's file would not keep the two apart, as a network file system makes one lock of both kinds.
class file_turn {
public:
    enum class result {
        taken,
        /// Another program still held it after the wait.
        in_use,
        /// The hidden file could not be made where files can be made: the disk fails.
        failed,
    };

    /// Waits for another program's turn as long as take_turn() does. Where no file can be made, nothing
    /// beside it can be changed either, and the turn is taken.
    static file_turn take(std::string_view path);

    result outcome() const { return outcome_; }
    bool is_taken() const { return outcome_ == result::taken; }

private:
    result outcome_ = result::taken;
    /// One that was stopped in its turn would hold up the other.
    std::unique_ptr<undisturbed> undisturbed_;
    std::optional<file> lock_;
};

} // namespace platform
