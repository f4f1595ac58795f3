/*
 * Parses JSON text into a document whose values are read with checks, and builds documents up to
 * print them. A Reader is a light view of one value with a pointer to the reader it came from;
 * when a check fails, Fail follows those pointers to the root to name the place. Readers own
 * nothing, so the document, the context and the readers above must outlive them. A Writer points
 * at one value, and Item and Member hand out writers for the values below it.
 */
#include "engine/data/reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <set>

namespace engine {
namespace {

/// Documents are walked recursively, so their depth is bounded.
constexpr int DEEPEST = 100;

} // namespace

std::shared_ptr<const Json> ParseJson(std::string_view text, std::string_view origin) {
    // Holds one set of keys for each record still open, so {"a": {"a": 1}} passes while {"a": 1,
    // "a": 2} is refused.
    std::vector<std::set<std::string>> keysOfOpenRecords;
    const auto inspect = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth > DEEPEST) {
            throw DataError(fmt::format("{}: nested too deeply", origin));
        }
        if (event == Json::parse_event_t::object_start) {
            keysOfOpenRecords.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            keysOfOpenRecords.pop_back();
        } else if (event == Json::parse_event_t::key && !keysOfOpenRecords.back().insert(parsed).second) {
            throw DataError(fmt::format("{}: {} stands twice in one record", origin, parsed.dump()));
        }
        return true;
    };
    try {
        // The two flags make the parser throw on errors and skip comments. A DataError thrown by
        // inspect is not a Json::exception, so it passes the catch below unchanged.
        return std::make_shared<const Json>(Json::parse(text, inspect, true, true));
    } catch (const Json::exception& error) {
        std::string_view message = error.what();
        // The library's messages open with an id in square brackets, which is cut off here.
        message.remove_prefix(message.find("] ") + 2);
        // The line and column are enough: the text that the parser quotes may be a secret key.
        throw DataError(fmt::format("{}: {}", origin, message.substr(0, message.find("; last read:"))));
    }
}

Reader::Reader(const Json& json, const ReadContext& readContext, std::string_view place)
    : value(&json), context(&readContext), name(place) {}

Reader::Reader(const Json& json, const Reader& above, std::string_view member, std::size_t item)
    : value(&json), context(above.context), parent(&above), name(member), index(item) {}

bool Reader::IsNull() const {
    return value->is_null();
}

bool Reader::IsNumber() const {
    return value->is_number();
}

bool Reader::IsString() const {
    return value->is_string();
}

bool Reader::IsList() const {
    return value->is_array();
}

bool Reader::IsRecord() const {
    return value->is_object();
}

bool Reader::Bool() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

std::int64_t Reader::Integer(std::int64_t min, std::int64_t max) const {
    Expect(value->is_number_integer(), "a whole number");
    const auto number = value->get<std::int64_t>();
    // An unsigned number beyond the signed range turns negative in get: 18446744073709551615
    // becomes -1 and would pass a minimum of -1.
    const bool hasWrapped = value->is_number_unsigned() && number < 0;
    if (hasWrapped || number < min || number > max) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return number;
}

double Reader::Number() const {
    Expect(IsNumber(), "a number");
    return value->get<double>();
}

float Reader::Float() const {
    const double number = Number();
    // 1e39 fits a double but not a float, so it has to be stopped before the cast.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        Fail("the number is too large");
    }
    return static_cast<float>(number);
}

const std::string& Reader::String() const {
    Expect(IsString(), "a text");
    return value->get_ref<const std::string&>();
}

void Reader::Floats(std::span<float> into, std::size_t fewest) const {
    if (!IsList() || value->size() < fewest || value->size() > into.size()) {
        Fail(fewest == into.size() ? fmt::format("expected a list of {} numbers", fewest)
                                   : fmt::format("expected a list of {} to {} numbers", fewest, into.size()));
    }
    // With fewest at 3 and room for 4, [1, 2, 3] sets three floats and leaves the fourth. An item
    // that is not a number throws after those before it have been stored.
    ForEachItem([&](const Reader& item) { into[item.index] = item.Float(); });
}

std::size_t Reader::OneOf(std::span<const std::string_view> names) const {
    const auto match = std::ranges::find(names, String());
    if (match == names.end()) {
        Fail(fmt::format("\"{}\" is not one of {}", String(), fmt::join(names, ", ")));
    }
    return match - names.begin();
}

void Reader::ForEachItem(FunctionRef<void(const Reader&)> visit) const {
    Expect(IsList(), "a list");
    for (std::size_t i = 0; i < value->size(); ++i) {
        visit(Reader((*value)[i], *this, {}, i));
    }
}

void Reader::ForEachMember(FunctionRef<void(std::string_view, const Reader&)> visit) const {
    Expect(IsRecord(), "a record");
    for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) {
        visit(key, Reader(member, *this, key, 0));
    }
}

std::optional<Reader> Reader::Find(std::string_view wanted) const {
    Expect(IsRecord(), "a record");
    for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) {
        if (key == wanted) {
            // The name comes from the key in the document and not from wanted, whose text may be
            // gone while the reader is still in use.
            return Reader(member, *this, key, 0);
        }
    }
    return std::nullopt;
}

Reader Reader::Member(std::string_view wanted) const {
    const std::optional<Reader> member = Find(wanted);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", wanted));
    }
    return *member;
}

void Reader::Fail(std::string_view problem) const {
    const std::string place = Place();
    throw DataError(fmt::format("{}{}{}: {}", context->origin, place.empty() ? "" : " at ", place, problem));
}

void Reader::Expect(bool holds, std::string_view what) const {
    if (!holds) {
        Fail(fmt::format("expected {}, found {}", what, value->type_name()));
    }
}

// Goes up to the root first and then adds one step for each level: item 1 of the member "scenes"
// gives "scenes", then "scenes[1]". The kind of the parent decides between index and name.
std::string Reader::Place() const {
    if (!parent) {
        return std::string(name);
    }
    const std::string above = parent->Place();
    if (parent->IsList()) {
        return fmt::format("{}[{}]", above, index);
    }
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", name);
}

std::string Writer::Text(FunctionRef<void(Writer)> write) {
    Json document;
    write(Writer(document));
    // The text is compact and keeps letters outside ASCII as they are. Bytes that are not valid
    // UTF-8 become the replacement character, where the default would be to throw.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Writer::Bool(bool flag) {
    *value = flag;
}

void Writer::Integer(std::int64_t number) {
    *value = number;
}

void Writer::Number(double number) {
    *value = number;
}

void Writer::Float(float number) {
    // By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
    const std::string text = fmt::to_string(number);
    // The shortest text of the largest float, 3.4028235e+38, is as a double slightly above that
    // float, and Reader::Float would refuse it. In that case the float's own value is written.
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    *value = std::abs(shortest) > std::numeric_limits<float>::max() ? number : shortest;
}

void Writer::String(std::string_view text) {
    *value = text;
}

void Writer::Floats(std::span<const float> numbers) {
    BeginList();
    for (const float number : numbers) {
        Item().Float(number);
    }
}

void Writer::BeginList() {
    *value = Json::array();
}

void Writer::BeginRecord() {
    *value = Json::object();
}

Writer Writer::Item() {
    return Writer(value->emplace_back());
}

Writer Writer::Member(std::string_view name) {
    // A name that is already there gives its existing value. When a class and its base both have a
    // field of one name, the one later in the list is thus what remains.
    return Writer((*value)[std::string(name)]);
}

} // namespace engine
