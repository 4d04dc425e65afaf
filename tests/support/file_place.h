#pragma once

// The places where a program meets a file of its own, and what it says when something else stands there.

#include "platform/process.h"
#include "support/menu_keys.h"
#include "support/pc_test.h"
#include "support/station_directory.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace support {

struct file_place {
    const char* name;
    int (*program)(const platform::arguments&);
    platform::arguments words;
    /// What stands in the file's place is made before the last of these; without any, before the start.
    keys typed;
    const char* path;
    /// A regular expression for the answer. What a program printed is followed by " exit " and its exit code.
    const char* answer;
    void (*arrange)(fake_pc&) = [](fake_pc&) {};
    /// Said besides only where the file could be made anew in its place.
    const char* promise = "";
};

void PrintTo(const file_place& tried, std::ostream* out);

/// The failure station, with LOGS/TEST01.CNT and LOGS/OTHER.CNT holding a few QSOs, laid out anew for each
/// answer.
class file_place_test : public pc_test, public testing::WithParamInterface<file_place> {
protected:
    file_place_test();

    /// What the program says with this in the file's place: a box, or what it printed and its exit code.
    std::string answer_with(const std::function<void(const std::filesystem::path&)>& put_in_place);

    const file_place& tried = GetParam();

private:
    void strike(const keys::value_type& stroke);

    file_set at_first_;
};

} // namespace support
