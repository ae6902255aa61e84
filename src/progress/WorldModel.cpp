/*
 * Starts the model on the world with key "1", and throws if the content has none, so that a
 * constructed model has a world to point at.
 */
#include "progress/WorldModel.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentEnums.h"
#include "app/content/WorldContent.h"
#include "platform/core/FileError.h"

namespace qv {

WorldModel::WorldModel(Context& context) {
    auto& worlds = context.cnt->cntWorld->priv;
    const auto first = worlds.find("1");
    if (first == worlds.end()) {
        throw FileError(ContentEnums::WORLDS_JSON, "lacks \"1\"");
    }
    setWorld(first->second);
}

} // namespace qv
