#pragma once

#include "ui/gauges/NumberDisplayer.h"

namespace qv {

/// The metres run, with the metre sign after them.
class DistanceRun final : public NumberDisplayer {
public:
    explicit DistanceRun(Context& c);

private:
    static constexpr Point SIGN_OFFSET{2, -10};

    void displayValue(int value) override;

    std::shared_ptr<Node> metreSign_;
    std::size_t digitsShown_ = 0;
};

class ExpCollected final : public NumberDisplayer {
public:
    explicit ExpCollected(Context& c);
};

class CoinsCollected final : public NumberDisplayer {
public:
    explicit CoinsCollected(Context& c);

private:
    static constexpr double COIN_WIDTH = ICON_WIDTH + 8;
};

/// Hidden while the run holds no egg.
class GoldenEggsCollected final : public NumberDisplayer {
public:
    explicit GoldenEggsCollected(Context& c);

private:
    void displayValue(int value) override;
};

} // namespace qv
