#pragma once

#include <string_view>

namespace qv {

enum class AppStore { Android, IOS };

/// The page of a store where the application can be rated. A failure throws.
class RatingPage {
public:
    virtual ~RatingPage() = default;

    virtual void initialise() = 0;
    /// Whether the service may ask for a rating of its own accord.
    virtual void setAutoPrompt(bool on) = 0;
    virtual void setApplicationId(std::string_view id, AppStore store) = 0;
    virtual void open() = 0;
};

} // namespace qv
