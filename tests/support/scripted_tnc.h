#pragma once

#include <deque>
#include <string>
#include <vector>

namespace support {

/// A TNC that echoes in terminal mode and answers every frame in host mode.
class scripted_tnc {
public:
    /// What it says to the byte.
    std::string hear(char byte);

    bool host_mode = false;
    /// The next replies, byte for byte. After them comes plain success, or failure for a probe.
    std::deque<std::string> replies;
    /// The frames heard, such as "0 command G" or "2 data hello".
    std::vector<std::string> frames;

private:
    std::string answer_frame(const std::string& frame);

    std::string heard_;
};

} // namespace support
