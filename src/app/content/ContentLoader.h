#pragma once

#include "platform/core/Json.h"
#include "platform/core/Owner.h"
#include "platform/core/Units.h"

namespace qv {

class Context;

/// Reads one content file, once, and has a subclass turn it into structs.
class ContentLoader : public Owner {
public:
    /// `path` is relative to the application folder.
    ContentLoader(Context& c, const std::string& path);
    virtual ~ContentLoader() = default;

    /// `done` comes in a later turn: with `loaded` set, or without if the file cannot be read. A
    /// file that does not parse, or has a wrong or missing key, is logged and never calls back.
    void load(Callback done);
    bool loaded() const { return loaded_; }

    const std::string filePath;

protected:
    /// Throws `FileError`, as `Json` does, for content that cannot be used.
    virtual void onLoaded(const Json& root) = 0;

    Context& c;

private:
    void read(const Callback& done);

    bool loaded_ = false;
};

/// A content file that is read whole into one value of any type that `Json::as` knows.
template <class Document>
class ContentDocument : public ContentLoader {
public:
    using ContentLoader::ContentLoader;

    Document priv{};

protected:
    void onLoaded(const Json& root) override { priv = root.as<Document>(); }
};

} // namespace qv
