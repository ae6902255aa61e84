#pragma once

#include "app/content/ContentLoader.h"
#include "app/content/PhaseEntry.h"

namespace qv {

/// The reader of worldPhases.json: the phases, and which may follow which.
class ContentWorldPhases final : public ContentLoader {
public:
    /// The weights of one phase's successors, added up: the shipped phases use up to 45. A file
    /// with more would have the list of each phase take gigabytes.
    static constexpr int MOST_SUCCESSOR_WEIGHTS = 1000;

    using ContentLoader::ContentLoader;

    struct Settings {
        /// The first phase of every run.
        std::string defaultPhase;
    };

    Settings settings;
    std::map<std::string, PhaseEntry> phasesById;
    /// By phase id, its successors, each repeated as often as its weight says.
    std::map<std::string, std::vector<const PhaseEntry*>> phasesNextPPs;

private:
    void onLoaded(const Json& root) override;
    void readSuccessors(const Json& phase);
};

} // namespace qv
