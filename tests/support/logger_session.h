#pragma once

#include "support/terminal_session.h"

namespace support {

/// Takes the real logger from its start to the entry line.
[[nodiscard]] inline bool pass_welcome(terminal_session& logger)
{
    if (!logger.wait_for("F10 opens the menu"))
        return false;
    logger.type("\r");
    return logger.wait_until_gone("F10 opens the menu");
}

} // namespace support
