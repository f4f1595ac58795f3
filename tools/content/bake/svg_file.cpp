/*
 * Parses an SVG text, indexes its elements by id and answers questions about their attributes and
 * positions. The text is kept beside the parsed document, because an error's byte offset is turned
 * into a line number by counting in it. SvgLibrary opens files through the Workbench and keeps
 * them, so that each is parsed once.
 */
#include "content/bake/svg_file.h"

#include <fmt/core.h>

#include <algorithm>

namespace baking {

SvgFile::SvgFile(Path source, std::string contents) : name(std::move(source)), text(std::move(contents)) {
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        FailAt(parsed.offset, parsed.description());
    }
    if (std::string_view(Root().name()) != "svg") {
        Fail(Root(), "the root is not <svg>");
    }
    Index(Root());
}

Box SvgFile::ViewBox() const {
    const std::vector<double> numbers = Numbers(Root(), "viewBox", 4);
    // Numbers has already refused a viewBox with a count other than 4, so a list that is not empty
    // has all the indices used here.
    if (numbers.empty() || numbers[2] <= 0 || numbers[3] <= 0) {
        Fail(Root(), "the root needs a viewBox with a size");
    }
    const Point corner(numbers[0], numbers[1]);
    return {corner, corner + Point(numbers[2], numbers[3])};
}

Element SvgFile::Find(const std::string& id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? Element() : found->second;
}

// The handler around the whole body gives parse errors a line. The SourceError from the Fail
// inside is no std::invalid_argument and passes it by.
std::vector<double> SvgFile::Numbers(Element element, const char* attribute, std::size_t count) const try {
    const pugi::xml_attribute value = element.attribute(attribute);
    std::vector<double> numbers = ParseNumbers(value.value());
    if (value && count != 0 && numbers.size() != count) {
        Fail(element, fmt::format("{} has {} numbers and takes {}", attribute, numbers.size(), count));
    }
    return numbers;
} catch (const std::invalid_argument& error) {
    Fail(element, fmt::format("{}: {}", attribute, error.what()));
}

// Multiplies the transforms from the root down to the element. The root's own transform does not
// count. A <use> is also shifted by its x and y, inside its transform: with "scale(2)" and x = 5
// it moves by 10.
Matrix SvgFile::Placement(Element element) const try {
    if (element == Root()) {
        return Matrix(1);
    }
    Matrix placement = Placement(element.parent()) * ParseTransform(element.attribute("transform").value());
    if (std::string_view(element.name()) != "use") {
        return placement;
    }
    return placement * Translation({element.attribute("x").as_double(), element.attribute("y").as_double()});
} catch (const std::invalid_argument& error) {
    Fail(element, error.what());
}

std::optional<Point> SvgFile::Pivot(Element element) const {
    const std::vector<double> numbers = Numbers(element, "data-pivot", 2);
    if (numbers.empty()) {
        return std::nullopt;
    }
    return Transformed(Placement(element), {numbers[0], numbers[1]});
}

void SvgFile::Fail(Element element, std::string_view problem) const {
    FailAt(element.offset_debug(), problem);
}

void SvgFile::Index(Element element) {
    if (const pugi::xml_attribute id = element.attribute("id")) {
        // When an id occurs twice, emplace keeps the first element in the file's order.
        byId.emplace(id.value(), element);
    }
    for (const Element child : element.children()) {
        Index(child);
    }
}

void SvgFile::FailAt(std::ptrdiff_t offset, std::string_view problem) const {
    const auto line = std::ranges::count(std::string_view(text).substr(0, offset), '\n') + 1;
    throw SourceError(name, fmt::format("line {}: {}", line, problem));
}

const SvgFile& SvgLibrary::Open(const Path& source) {
    auto file = files.find(source);
    if (file == files.end()) {
        // Elements of a std::map stay where they are when others are added, so references returned
        // earlier remain valid as long as the library.
        file = files.try_emplace(source, source, bench.Read(source)).first;
    }
    return file->second;
}

} // namespace baking
