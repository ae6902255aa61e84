// Any bytes, as the local game service's file, are read or set aside, and what the service then
// writes is read again without complaint.

#include "JsonMutator.h"
#include "platform/local/LocalGameService.h"
#include "progress/LocalServices.h"
#include "support/Driver.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace qv {
namespace {

// A second call acts as a restart: emplace() destroys the services of the first before it builds
// new ones, while the runtime, its host and the stored file stay.
void startService(Runtime& runtime, std::optional<LocalServices>& services) {
    services.emplace(runtime, "");
    runtime.host.services.playGames->createClient();
}

} // namespace
} // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static qv::HeadlessHost host;
    static qv::Driver driver(host);
    std::optional<qv::LocalServices> services;

    // The host outlives the input, so the file left by the input before has to go first.
    host.files.clearStorage();
    host.files.store(qv::LocalGameService::FILE_NAME,
                     std::string(reinterpret_cast<const char*>(data), size));
    qv::startService(driver.runtime(), services);
    driver.runtime().host.services.playGames->submitScore("Coins", 1);
    // Complaints about the input itself are allowed. Clearing them here leaves just those of the
    // second start, which reads what the service wrote.
    host.device.errorLines.clear();
    qv::startService(driver.runtime(), services);
    if (!host.device.errorLines.empty()) {
        throw std::logic_error("The service does not read back what it wrote: " +
                               host.files.stored(qv::LocalGameService::FILE_NAME));
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return qv::mutateJson(data, size, room, seed);
}
