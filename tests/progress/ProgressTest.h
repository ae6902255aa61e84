#pragma once

#include "progress/MainModel.h"
#include "support/GameTest.h"
#include "support/RecordingServices.h"

namespace qv {

/// The game, started only as far as the player's model and services, which is much quicker than
/// booting it.
class ProgressTest : public GameTest {
protected:
    using Calls = CallRecorder::Calls;

    /// Runs the start-up chain one turn at a time, until the service exists.
    template <class Service = MainModel>
    void start(std::unique_ptr<Service> Context::*service = &Context::mainModel) {
        launch();
        Timers& timers = driver().runtime().timers;
        while (!app().context() || !(c().*service)) {
            const auto next = timers.nextDeadline();
            if (!next) {
                throw std::runtime_error("Start-up stalled: " + testing::PrintToString(errors()));
            }
            host.clock.advance(std::max<Millis>(*next - host.clock.millis(), 0));
            timers.fireDue();
        }
    }

    void startWith(std::string_view save) {
        setSave(save);
        start();
    }

    MainModel& model() { return *c().mainModel; }
};

} // namespace qv
