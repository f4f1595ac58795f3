#pragma once

#include "engine/core/function_ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset;
class SceneObject;

using Json = nlohmann::ordered_json;

/// Data that cannot be used. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Parses JSON with comments. `origin` names the text in an error.
std::shared_ptr<const Json> ParseJson(std::string_view text, std::string_view origin);

enum class UnknownFields { Fail, Skip };

/// What the values of one document have in common while they are read.
struct ReadContext {
    /// The document's path; "#name" names an asset inside it.
    std::string origin;
    UnknownFields unknownFields = UnknownFields::Fail;
    /// The object whose component is being read, from which "@Name" is looked for.
    SceneObject* object = nullptr;
    /// When set, collects the assets that the values name.
    std::vector<std::shared_ptr<Asset>>* assetsMet = nullptr;
};

/// One value of a document. Asking it for what it is not throws a DataError.
class Reader {
public:
    /// `place` says where in the document the value stands, and must outlive the reader.
    Reader(const Json& value, const ReadContext& context, std::string_view place = {});

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    float Float() const;
    const std::string& String() const;
    /// A list of at least `fewest` numbers that fits into `into`; the rest of `into` is left alone.
    void Floats(std::span<float> into, std::size_t fewest) const;
    /// The position of this text among `names`.
    std::size_t OneOf(std::span<const std::string_view> names) const;

    void ForEachItem(FunctionRef<void(const Reader&)> visit) const;
    void ForEachMember(FunctionRef<void(std::string_view name, const Reader&)> visit) const;
    /// The result must not outlive this reader.
    std::optional<Reader> Find(std::string_view name) const;
    Reader Member(std::string_view name) const;

    const Json& Raw() const { return *value; }
    const ReadContext& Context() const { return *context; }
    /// Such as "children[2].components.Image".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Reader(const Json& value, const Reader& parent, std::string_view name, std::size_t index);

    void Expect(bool holds, std::string_view what) const;

    const Json* value;
    const ReadContext* context;
    const Reader* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
};

/// Fills one value of a document.
class Writer {
public:
    explicit Writer(Json& target) : value(&target) {}

    /// The JSON text of what `write` writes.
    static std::string Text(FunctionRef<void(Writer)> write);

    void Bool(bool flag);
    void Integer(std::int64_t number);
    void Number(double number);
    void Float(float number);
    void String(std::string_view text);
    void Floats(std::span<const float> numbers);
    void BeginList();
    void BeginRecord();
    /// Valid until the next item or member is added.
    Writer Item();
    Writer Member(std::string_view name);

private:
    Json* value;
};

} // namespace engine
