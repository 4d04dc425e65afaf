/*
 * Fixture for running a utility inside the test process: run calls the program with the given
 * words, hands back its exit code and cuts this run's text out of the accumulated output.
 */
#pragma once

#include "support/older_files.h"
#include "support/pc_test.h"
#include "support/sample_log.h"
#include "utilities/programs.h"

using testing::EndsWith;
using testing::StartsWith;
using namespace std::string_literals;

class utility_test : public support::pc_test {
protected:
    using disk_call = support::fake_disk::call;

    /// Returns the exit code, and leaves in `said` what this run printed.
    int run(int (*program)(const platform::arguments&), const platform::arguments& words = {})
    {
        const auto printed_before = output().size();
        const int code = program(words);
        said = output().substr(printed_before);
        return code;
    }

    static std::string log_of(const std::vector<support::worked>& stations)
    {
        return support::file_of(support::sample_log(stations));
    }

    // Overwritten by each run, so check it before the next.
    std::string said;
};
