#pragma once

#include <map>
#include <memory>
#include <string>

namespace qv {

class BitmapFont;

/// The bitmap fonts that text fields can be made with, by name.
class FontRegistry final {
public:
    void add(const std::string& name, std::shared_ptr<const BitmapFont> font) {
        fonts_[name] = std::move(font);
    }
    void remove(const std::string& name) { fonts_.erase(name); }

    /// Null for a name that is not registered.
    std::shared_ptr<const BitmapFont> find(const std::string& name) const {
        const auto found = fonts_.find(name);
        return found == fonts_.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

} // namespace qv
