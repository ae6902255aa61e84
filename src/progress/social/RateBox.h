#pragma once

namespace qv {

class Context;
class RatingPage;

/// Prepares and opens the store's rating page.
class RateBox final {
public:
    explicit RateBox(Context& context);

    void initRating();
    /// Whether the platform has a rating page and `initRating` succeeded.
    bool isSupported() const { return ready_; }
    void rate();

private:
    Context& c;
    RatingPage* page_;
    bool ready_ = false;
};

} // namespace qv
