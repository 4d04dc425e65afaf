/*
 * Plays a TNC byte by byte: it echoes until it has heard the switch to host mode, then gathers
 * frames and answers each whole one.
 */
#include "support/scripted_tnc.h"

#include <utility>

namespace support {

std::string scripted_tnc::hear(char byte)
{
    heard_ += byte;
    if (!host_mode) {
        host_mode = heard_.ends_with("\x11\x18\x1BJHOST1\r");
        if (host_mode)
            heard_.clear();
        return {byte};
    }
    // The third byte is the text's length less one, so the one-letter command G makes a frame of 4
    // bytes. The cast keeps values above 127 from turning negative.
    const bool whole = heard_.size() > 3 && heard_.size() == 4U + static_cast<unsigned char>(heard_[2]);
    return whole ? answer_frame(std::exchange(heard_, {})) : "";
}

std::string scripted_tnc::answer_frame(const std::string& frame)
{
    const auto text = frame.substr(3);
    frames.push_back(std::to_string(frame[0]) + (frame[1] == 0 ? " data " : " command ") + text);
    host_mode = text != "JHOST0";
    if (!replies.empty()) {
        const auto reply = replies.front();
        replies.pop_front();
        return reply;
    }
    return frame[0] + std::string(text.starts_with('\1') ? "\2INVALID COMMAND" : "") + '\0';
}

} // namespace support
