#include "platform/pc.h"

#include "platform/terminal_size.h"

namespace platform {
namespace {

/// What the command-line programs have: they can measure the terminal, but never take it.
class no_display final : public display {
public:
    adapter_kind adapter() const override { return adapter_kind::text_only; }
    video_mode mode() const override { return terminal_size().value_or(video_mode{}); }
    void show(const video_memory& /*memory*/) override {}
    std::optional<key> wait_key(std::optional<std::chrono::milliseconds> /*timeout*/) override
    {
        return key::esc;
    }
    void bell() override { std::fputc('\a', stderr); }
    void release() override {}
};

no_display unplugged;
disk_drive host_disk;
data_lines host_lines;

} // namespace

machine::machine()
    : monitor(&unplugged), speaker(&bell_speaker()), clock(&host_timer()), disk(&host_disk),
      lines(&host_lines)
{
}

machine& pc()
{
    static machine instance;
    return instance;
}

} // namespace platform
