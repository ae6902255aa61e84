/*
 * Saves and loads two flags. The written text is the bare object, while loading expects it under
 * "store" and takes a missing flag as false.
 */
#include "progress/Store.h"

#include "platform/core/JsonWriter.h"
#include "progress/save/SaveReader.h"

namespace qv {

std::string Store::serializeToJson() const {
    return JsonWriter()
        .flag("likedVandrelgames", likedVandrelgames)
        .flag("likedQuorvel", likedQuorvel)
        .str();
}

void Store::deserializeFromJson(const SaveReader& data) {
    const SaveReader saved = data["store"];
    likedVandrelgames = saved["likedVandrelgames"].flag().value_or(false);
    likedQuorvel = saved["likedQuorvel"].flag().value_or(false);
}

} // namespace qv
