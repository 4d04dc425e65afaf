#pragma once

namespace logger {

/// Lets the operator set the logger's clock to an hour and a minute UTC.
void set_time();

} // namespace logger
