#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class Image;
class TextField;

/// Covers the start-up with the theme picture, the logo, a progress bar and a tip. It is laid out
/// in stage pixels, and everything it made is released with it.
class SplashScreen final : public Container {
public:
    /// Builds itself when it reaches the stage, and then calls back.
    SplashScreen(Context& c, Callback ready);
    ~SplashScreen() override;

    /// Stops the creep and shows the bar at a progress from 0 to 1.
    void update(double progress);
    /// Lets the bar creep on by itself, from the highest progress so far.
    void enterLoop();
    double shownProgress() const { return shownProgress_; }

private:
    static constexpr double CREEP_PER_FRAME = 0.002;

    void build();
    void buildTip();
    void layOut();
    void layOutPictures(double width, double height);
    void layOutBar(double width, double height);
    void layOutTip(double width, double height);
    void creep();
    void showProgress(double progress);

    Context& c;
    Callback ready_;
    std::shared_ptr<Image> theme_;
    std::shared_ptr<Image> logo_;
    std::shared_ptr<Image> emptyBar_;
    std::shared_ptr<Container> band_;
    std::shared_ptr<Image> fullBar_;
    std::shared_ptr<TextField> tipShadow_;
    std::shared_ptr<TextField> tip_;
    double currProgress_ = 0;
    double shownProgress_ = 0;
};

} // namespace qv
