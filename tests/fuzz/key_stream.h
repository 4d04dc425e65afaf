#pragma once

#include "support/fake_pc.h"

namespace fuzz {

/// The bytes that stand for a script such as "DL1ABC\r{F10}{Down*3}{Minute}".
std::string encode_keys(std::string_view script);

/// While it exists it is the fake PC's keyboard. Any bytes are a sequence of keys, pauses and disk failures;
/// behind the last, support::power_off is thrown.
class key_stream final : public platform::display {
public:
    key_stream(support::fake_pc& pc, std::string_view bytes);
    ~key_stream() override;
    key_stream(const key_stream&) = delete;
    key_stream& operator=(const key_stream&) = delete;

    platform::adapter_kind adapter() const override { return monitor_->adapter(); }
    platform::video_mode mode() const override { return monitor_->mode(); }
    void show(const platform::video_memory& /*memory*/) override {}
    std::optional<platform::key> wait_key(std::optional<std::chrono::milliseconds> timeout) override;
    void bell() override {}
    void release() override {}

private:
    std::optional<platform::key> next_step();

    support::fake_pc& pc_;
    platform::display* monitor_;
    std::string_view bytes_;
    std::chrono::milliseconds pause_{};
};

} // namespace fuzz
