/*
 * Turns each line of text into one command for a headless game: the first word names it, and
 * `Arguments` hands out the rest from left to right. Settings are tried before actions. Settings
 * reach the game through `rig()`, which creates it on first use, and actions that play go through
 * `game()`, which also boots it if need be. So whatever must be in place at boot has to come
 * before the first such action. Failures travel as exceptions, to which `runFile` adds the place.
 */
#include "drive/Script.h"

#include "drive/Situations.h"
#include "drive/Staging.h"
#include "support/ContentPatch.h"

#include <fstream>
#include <iostream>
#include <map>
#include <set>

namespace qv {

namespace {

MemoryFiles::Step fileStep(const std::string& name) {
    using enum MemoryFiles::Step;
    static const std::map<std::string, MemoryFiles::Step> STEPS = {
        {"read", Read}, {"write", Write}, {"sync", Sync}, {"rename", Rename}};
    const auto step = STEPS.find(name);
    if (step == STEPS.end()) {
        throw std::runtime_error("No step of a file is called " + name);
    }
    return step->second;
}

} // namespace

// Returns an empty string once the line is used up, which `failfiles` relies on to end its loop.
std::string Script::Arguments::word() {
    std::string next;
    words_ >> next;
    return next;
}

double Script::Arguments::number() {
    const std::string text = word();
    std::istringstream digits(text);
    double value = 0;
    // A missing word fails here too, as empty text. Only the start has to be numeric: "12s" reads
    // as 12.
    if (!(digits >> value)) {
        throw std::runtime_error("\"" + text + "\" is no number");
    }
    return value;
}

// The fallback stands in only when nothing but spaces is left; a word that is no number still
// throws.
double Script::Arguments::number(double fallback) {
    return (words_ >> std::ws).eof() ? fallback : number();
}

// Drops the spaces in front but keeps those inside, so texts and JSON arrive whole.
std::string Script::Arguments::rest() {
    std::string text;
    std::getline(words_ >> std::ws, text);
    return text;
}

void Script::runFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("Cannot read " + path);
    }
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        try {
            runLine(line);
        } catch (const std::exception& error) {
            // The first failing line ends the script, with a message such as "demo.txt:3: Unknown
            // command jmp".
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

void Script::runLine(const std::string& line) {
    Arguments arguments(line);
    const std::string command = arguments.word();
    if (command.empty() || command.front() == '#') {
        return;
    }
    if (!runSetting(command, arguments) && !runAction(command, arguments)) {
        throw std::runtime_error("Unknown command " + command);
    }
}

bool Script::runSetting(const std::string& command, Arguments& arguments) {
    // The rig is built from `options_`, and `position()` scales by the same size, so neither may
    // change once a rig exists.
    if ((command == "seed" || command == "size") && rig_) {
        throw std::runtime_error(command + " must come before all other commands");
    }
    if (command == "seed") {
        options_.seed = static_cast<std::uint64_t>(arguments.number());
    } else if (command == "size") {
        options_.screenWidth = static_cast<int>(arguments.number());
        options_.screenHeight = static_cast<int>(arguments.number());
    } else if (command == "save") {
        rig().setSave(arguments.rest());
    } else if (command == "veteran") {
        const auto level = static_cast<int>(arguments.number());
        // Extra JSON needs the coins before it: in "veteran 30 {}" the braces would be read as the
        // coins, and throw.
        const auto coins = static_cast<int>(arguments.number(0));
        const std::string more = arguments.rest();
        rig().setSave(GameRig::veteran(level, coins, more.empty() ? "{}" : more));
    } else if (command == "bare") {
        useBareFlatWorld(rig().host);
    } else if (command == "content") {
        const std::string file = arguments.word();
        patchContent(rig().host, file, arguments.rest());
    } else if (command == "online") {
        rig().host.device.online = true;
    } else if (command == "noservices") {
        rig().withLocalServices = false;
    } else if (command == "failfiles") {
        std::set<MemoryFiles::Step> steps;
        for (std::string name = arguments.word(); !name.empty(); name = arguments.word()) {
            steps.insert(fileStep(name));
        }
        // Replaces the earlier set rather than adding to it, so the command without names leaves
        // the set empty.
        rig().host.files.failing = steps;
    } else if (command == "debugger") {
        rig().host.device.debugger = true;
    } else if (command == "launch" || command == "boot") {
        // Set first, so that a later `game()` does not boot a second time.
        launched_ = true;
        command == "boot" ? rig().boot() : rig().launch();
    } else {
        return false;
    }
    return true;
}

bool Script::runAction(const std::string& command, Arguments& a) {
    const auto millis = [&] { return static_cast<Millis>(a.number()); };
    const auto finger = [&] { return static_cast<int>(a.number(0)); };
    const auto touch = [&](void (Driver::*phase)(Point, int)) {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed, and the finger comes after the point on the line.
        const Point at = position(a);
        std::invoke(phase, game().driver(), at, finger());
    };
    // Built anew for each line, since the entries refer to this line's arguments. Nothing is read
    // from them until the chosen entry runs.
    const std::map<std::string_view, Callback> actions{
        {"wait", [&] { game().advance(millis()); }},
        {"waitfor", [&] { game().waitFor(a.rest(), 60'000); }},
        {"run", [&] { game().startRun(); }},
        {"tap", [&] { game().driver().tap(position(a)); }},
        {"hold", [&] { game().hold(millis()); }},
        {"press", [&] { touch(&Driver::press); }},
        {"move", [&] { touch(&Driver::move); }},
        {"release", [&] { touch(&Driver::release); }},
        {"taptext", [&] { game().tapText(a.rest()); }},
        {"tappicture",
         [&] {
             const std::string texture = a.word();
             game().tapPicture(texture, static_cast<std::size_t>(a.number(0)));
         }},
        {"arrange",
         [&] {
             const std::string situation = a.word();
             arrange(game(), situation, static_cast<int>(a.number(0)));
         }},
        {"put",
         [&] {
             const std::string id = a.word();
             const double ahead = a.number();
             putInTheWay(game(), id, ahead, a.number(0));
         }},
        {"meet",
         [&] {
             const std::string npcId = a.word();
             meet(game(), npcId, a.number());
         }},
        {"waitstate", [&] { waitForState(game(), a.word()); }},
        {"back", [&] { game().driver().back(); }},
        {"background", [&] { game().driver().setActive(false); }},
        {"foreground", [&] { game().driver().setActive(true); }},
        {"restart", [&] { game().restart(); }},
        {"screenshot",
         [&] { game().driver().saveScreenshot(pictureFolder_ + "/" + a.word() + ".png"); }},
        {"printsave", [&] { std::cout << rig().savedJson() << '\n'; }},
        {"printtexts",
         [&] {
             for (const std::string& text : game().texts()) {
                 std::cout << text << '\n';
             }
         }},
    };
    const auto action = actions.find(command);
    if (action == actions.end()) {
        return false;
    }
    action->second();
    return true;
}

GameRig& Script::game() {
    // `exchange` returns the old value, so only the first call can boot, and not even that one
    // after a `boot` or `launch` command.
    if (!std::exchange(launched_, true)) {
        rig().boot();
    }
    return rig();
}

GameRig& Script::rig() {
    if (!rig_) {
        // Local services are on unless `noservices` turns them off later.
        rig_.emplace(options_).withLocalServices = true;
    }
    return *rig_;
}

// Coordinates are shares of the screen: on one 1280 wide, 0.5 becomes 640. A coordinate left out
// falls back to that of the play spot, which is turned into a share first so that both take the
// same way back to pixels.
Point Script::position(Arguments& arguments) {
    const Point spot = rig().playSpot();
    const double x = arguments.number(spot.x / options_.screenWidth);
    const double y = arguments.number(spot.y / options_.screenHeight);
    return {x * options_.screenWidth, y * options_.screenHeight};
}

} // namespace qv
