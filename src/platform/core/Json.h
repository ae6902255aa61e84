#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// A place in a parsed JSON file, for turning it into structs. Asking for what is not there, or
/// for the wrong type, throws a `FileError` that names the file and the key.
///
/// `as<T>` knows bool, int, int64, double and string, vectors and string-keyed maps of what it
/// knows, and any struct with a `static T fromJson(const Json&)`.
class Json final {
public:
    /// Of two members with one name, the later counts. Throws `FileError` on a syntax error.
    static Json parse(std::string_view text, const std::string& file);

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isObject() const;

    /// Whether this is an object with such a member, and the member is not null.
    bool has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;
    std::size_t size() const;
    std::vector<Json> items() const;
    /// An object's members, sorted by name.
    std::vector<std::pair<std::string, Json>> members() const;

    template <class T>
    T as() const {
        T value{};
        read(value);
        return value;
    }

    /// A member that must be there.
    template <class T>
    T get(std::string_view key) const {
        return (*this)[key].template as<T>();
    }

    /// A member that may be absent.
    template <class T>
    T get(std::string_view key, T fallback) const {
        return has(key) ? get<T>(key) : fallback;
    }

    template <class T>
    std::optional<T> find(std::string_view key) const {
        return has(key) ? std::optional<T>(get<T>(key)) : std::nullopt;
    }

    /// Reads a member into a field by the field's type; only a `std::optional` may be absent.
    template <class T>
    void read(std::string_view key, T& field) const {
        field = get<T>(key);
    }

    template <class T>
    void read(std::string_view key, std::optional<T>& field) const {
        field = find<T>(key);
    }

    /// The same, but an absent member leaves the field at its default.
    template <class T>
    void readIfPresent(std::string_view key, T& field) const {
        if (has(key)) {
            read(key, field);
        }
    }

    [[noreturn]] void fail(const std::string& reason) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::json& value)
        : document_(std::move(document)), value_(&value) {}

    void read(bool& value) const;
    /// Whole numbers lose any fraction.
    void read(int& value) const;
    void read(std::int64_t& value) const;
    void read(double& value) const;
    /// A number reads as its text, since ids are written either way.
    void read(std::string& value) const;

    template <class T>
    void read(std::vector<T>& list) const {
        for (const Json& item : items()) {
            list.push_back(item.as<T>());
        }
    }

    template <class T, class Order>
    void read(std::map<std::string, T, Order>& map) const {
        for (const auto& [name, member] : members()) {
            map.emplace(name, member.template as<T>());
        }
    }

    template <class T>
    void read(T& value) const {
        value = T::fromJson(*this);
    }

    std::shared_ptr<const Document> document_;
    const nlohmann::json* value_;
};

} // namespace qv
