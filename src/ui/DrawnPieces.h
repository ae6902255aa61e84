#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace qv {

class Node;

/// Around each picture, and around the letters of each text, drawn below `root`, in the space of
/// `space` (the stage for null). What is hidden or too faint to be seen is left out, and so is
/// the empty part of a text's box, which may be far wider than its words.
std::vector<Rect> drawnPieces(Node& root, const Node* space);

} // namespace qv
