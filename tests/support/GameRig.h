#pragma once

#include "app/BuildSettings.h"
#include "app/Context.h"
#include "app/Quorvel.h"
#include "progress/LocalServices.h"
#include "support/Driver.h"
#include "support/Scene.h"

#include <optional>

namespace qv {

class EngineContext;
class Player;
struct GameStateContext;

/// The whole game on a headless host, played as a person plays it: by what is on the screen. What
/// cannot be done, such as tapping a text that never shows, throws `std::runtime_error`.
class GameRig {
public:
    explicit GameRig(const HeadlessOptions& options = {}) : host(options) {}

    /// The save of a player who has finished the tutorial and has just reached `level`. `more` is
    /// JSON that is merged over it, such as {"player": {"hat": "x"}}.
    static std::string veteran(int level = 1, int coins = 0, std::string_view more = "{}");

    /// Puts a save file, given as plain JSON, where the next launch finds it.
    void setSave(std::string_view json);
    /// The save file as plain JSON.
    std::string savedJson();

    /// Starts the application, ending any earlier one without warning as a crash would.
    void launch();
    /// Launches, and waits until the main window takes taps.
    void boot();
    void boot(std::string_view save);
    /// Closes the application as its user would, and boots it again.
    void restart();
    /// From the main window, taps through whatever comes before a run until the run is on.
    /// `chooseJabs` is called once, if the inventory comes up.
    void startRun(Callback chooseJabs = nullptr);

    Driver& driver() { return driver_.value(); }
    Quorvel& app() { return app_.value(); }
    Context& c() { return *app().context(); }
    EngineContext& ec();
    GameStateContext& gsc();
    Player& player();

    void advance(Millis time) { driver().advance(time); }
    bool advanceUntil(const std::function<bool()>& condition, Millis limit = WAIT_LIMIT) {
        return driver().advanceUntil(condition, limit);
    }

    std::vector<std::string> texts() { return shownTexts(driver().stage()); }
    bool shows(std::string_view text) { return !shownWithText(driver().stage(), text).empty(); }
    bool showsPicture(std::string_view texture) { return !pictures(texture).empty(); }
    std::vector<Node*> pictures(std::string_view texture);
    void waitFor(std::string_view text, Millis limit = WAIT_LIMIT);

    /// These wait until the thing shows where a finger can reach it and has stopped sliding. Of
    /// several, `index` counts in drawing order.
    void tapText(std::string_view text, std::size_t index = 0);
    /// Whether a finger could reach the thing now, still or not.
    bool canReachText(std::string_view text);
    bool canReachPicture(std::string_view texture);
    void tapPicture(std::string_view texture, std::size_t index = 0);

    /// A spot that no button of the run covers.
    Point playSpot() const;
    void press() { driver().press(playSpot()); }
    void release() { driver().release(playSpot()); }
    void tap() { driver().tap(playSpot()); }
    void hold(Millis time);

    /// Every error line that has been logged.
    std::vector<std::string>& errors() { return host.device.errorLines; }

    HeadlessHost host;
    /// Gives each launch the desktop's local game service, in place of the host's.
    bool withLocalServices = false;
    /// With those services and an address here, the game asks for a rating.
    std::string storeAddress = BuildSettings::DESKTOP_STORE_URL;

private:
    static constexpr Millis WAIT_LIMIT = 15'000;

    void tapWhenSettled(const std::function<std::vector<Node*>()>& find, std::size_t index,
                        std::string_view what);
    [[noreturn]] void giveUp(const std::string& reason);

    std::optional<Driver> driver_;
    std::optional<LocalServices> localServices_;
    std::optional<Quorvel> app_;
};

} // namespace qv
