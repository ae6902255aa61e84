#pragma once

#include "platform/host/Device.h"
#include "platform/host/RatingPage.h"

#include <string>
#include <utility>

namespace qv {

/// A rating page that is simply an address in the system's browser. It needs no preparing, and
/// never prompts.
class StorePage final : public RatingPage {
public:
    StorePage(Device& device, std::string address)
        : device_(device), address_(std::move(address)) {}

    void initialise() override {}
    void setAutoPrompt(bool /*on*/) override {}
    void setApplicationId(std::string_view /*id*/, AppStore /*store*/) override {}
    void open() override { device_.openUrl(address_); }

private:
    Device& device_;
    const std::string address_;
};

} // namespace qv
