#pragma once

namespace Quillmere {

class AudioDevice;
class Clock;
class Codecs;
class Folder;
class Graphics;
class Notifier;
class Random;
class SocialNetwork;
class System;
class Telemetry;
class Vibrator;

// Everything outside the process. The executable hands in the desktop's; tests and playtest their own.
struct Platform {
    Clock& clock;
    Random& random;
    const Folder& assets;
    Folder& storage;  // the persistent folder
    const Codecs& codecs;
    Graphics& graphics;
    AudioDevice& audio;
    Vibrator& vibrator;
    Notifier& notifier;
    Telemetry& telemetry;
    System& system;
    SocialNetwork& social;
};

}  // namespace Quillmere
