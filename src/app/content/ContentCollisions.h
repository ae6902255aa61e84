#pragma once

#include "app/content/ContentLoader.h"

namespace qv {

/// collision.json: the path of each collision picture, by the id of its ground block.
class ContentCollisions final
    : public ContentDocument<std::map<std::string, std::string, std::less<>>> {
public:
    using ContentDocument::ContentDocument;
};

} // namespace qv
