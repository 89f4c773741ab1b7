#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value of another kind than was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in the order of adding.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// Throws JsonError, with line and column, on bad text. Comments are allowed.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// As Parse, but refuses text of more values, deeper nesting or an object of more members than these as
    /// soon as it gets there, so that a stranger's small text never grows into a tree many times its size,
    /// nor into an object whose members, each looked for among the others, take a time that grows with their
    /// square.
    static Json ParseBounded(std::string_view text, size_t mostValues, int deepest,
                             size_t mostMembers = std::numeric_limits<size_t>::max());
    /// Compact unless an indent is given.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    // These throw JsonError when the value is of another kind.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsText() const;
    /// Moves the text out, which leaves it empty, so that a large one is not copied. Throws as AsText.
    std::string TakeText();
    // Null counts as empty here, so that an absent list needs no test.
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member, or null when there is none.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member and returns it. Null becomes an object first.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// Null becomes an array first.
    Json& Append(Json item);

    bool operator==(const Json& other) const;

private:
    void Expect(bool holds, std::string_view expected) const;

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace engine
