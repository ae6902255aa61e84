#pragma once

#include "platform/core/EventDispatcher.h"

#include <exception>

namespace qv {

/// The top level of every callback: an exception ends that callback only, and is announced here.
class UncaughtErrors final : public EventDispatcher {
public:
    static constexpr Event<std::exception_ptr> UNCAUGHT_ERROR{"uncaughtError"};

    template <class Function>
    void guard(Function&& function) {
        try {
            function();
        } catch (...) {
            report(std::current_exception());
        }
    }

private:
    void report(const std::exception_ptr& error);
};

} // namespace qv
