#pragma once

namespace qv {

class Analytics;
class Audio;
class Cipher;
class Clock;
class Device;
class Files;
class GameCenter;
class NotificationScheduler;
class Pictures;
class PlayGames;
class Random;
class RatingPage;
class Renderer;
class SocialKit;

/// The services outside the device; each is null where the platform does not support it.
struct OutsideServices {
    Analytics* analytics = nullptr;
    GameCenter* gameCenter = nullptr;
    NotificationScheduler* notifications = nullptr;
    PlayGames* playGames = nullptr;
    RatingPage* ratingPage = nullptr;
    SocialKit* social = nullptr;
};

/// Everything the application gets from the machine it runs on. All of it outlives the `Runtime`.
struct Host {
    Clock& clock;
    Random& random;
    Files& files;
    Pictures& pictures;
    Renderer& renderer;
    Audio& audio;
    Cipher& cipher;
    Device& device;
    OutsideServices services;
};

} // namespace qv
