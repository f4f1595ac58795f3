#pragma once

#include "content/bake/geometry.h"
#include "content/bake/workbench.h"

#include <pugixml.hpp>

#include <optional>

namespace baking {

using Element = pugi::xml_node;

/// One parsed SVG source. Whatever is wrong with it is a SourceError that gives the line.
class SvgFile {
public:
    SvgFile(Path source, std::string contents);

    const Path& Name() const { return name; }
    Element Root() const { return document.document_element(); }
    Box ViewBox() const;
    /// Null when it has none of that id.
    Element Find(const std::string& id) const;

    /// The numbers in an attribute; none when it is absent. Unless `count` is zero, there must be that many.
    std::vector<double> Numbers(Element element, const char* attribute, std::size_t count = 0) const;
    /// From the element's own coordinates to the root's.
    Matrix Placement(Element element) const;
    /// Where the element's `data-pivot` lies in the root's coordinates.
    std::optional<Point> Pivot(Element element) const;

    [[noreturn]] void Fail(Element element, std::string_view problem) const;

private:
    void Index(Element element);
    [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view problem) const;

    Path name;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, Element> byId;
};

/// The SVG files that one recipe has opened, each read once.
class SvgLibrary {
public:
    explicit SvgLibrary(Workbench& workbench) : bench(workbench) {}

    const SvgFile& Open(const Path& source);

private:
    Workbench& bench;
    std::map<Path, SvgFile> files;
};

} // namespace baking
