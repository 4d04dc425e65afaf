#pragma once

#include "platform/speaker.h"

namespace platform {

/// The speaker heard through the host's audio device, or as bell_speaker() while there is none.
loudspeaker& audio_speaker();

} // namespace platform
