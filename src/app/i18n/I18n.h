#pragma once

#include "app/Console.h"

#include <map>

namespace qv {

class Context;

/// Translates the texts that the player sees. A text's key is its English wording.
class I18n final : public Owner {
public:
    explicit I18n(Context& c) : c(c) {}

    /// Reads the catalogues of the device's language, or else of the default one.
    void load(Callback done);

    /// The translation, or the key itself, with "%0", "%1", ... replaced by the arguments.
    template <class... Arguments>
    std::string tr(std::string_view key, const Arguments&... arguments) const {
        return translate(key, {toText(arguments)...});
    }

    std::string currentLang;

private:
    std::string deviceLanguage() const;
    void loadLanguage(const std::string& language);
    void readCatalogue(const std::string& path);
    std::string translate(std::string_view key, std::initializer_list<std::string> arguments) const;

    Context& c;
    std::map<std::string, std::string, std::less<>> table_;
    int filesToLoad_ = 0;
    Callback done_;
};

} // namespace qv
