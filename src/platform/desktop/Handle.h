#pragma once

#include <memory>

namespace qv {

template <auto RELEASE>
struct Releaser {
    void operator()(auto* object) const { RELEASE(object); }
};

/// Owns an object of a C library, which the function `RELEASE` gives back.
template <class Object, auto RELEASE>
using Handle = std::unique_ptr<Object, Releaser<RELEASE>>;

} // namespace qv
