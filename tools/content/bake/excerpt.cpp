/*
 * Cuts one element out of an SVG file as an <svg> text that stands by itself. Excerptor first
 * rebuilds the chain of ancestors and then copies the contents below it. References found in
 * attributes go to Define, which copies their targets into a common <defs> and answers with a new
 * id; those copies may hold references too, so copying and defining call each other until all are
 * resolved. One Excerptor makes one text, since its document and ids grow as it works.
 */
#include "content/bake/excerpt.h"

#include <fmt/core.h>

#include <sstream>

namespace baking {

namespace {

// Removes before it appends, so the attribute appears once whether or not it was there.
void SetAttribute(Element element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

class Excerptor {
public:
    // Keeps references to both arguments, which therefore have to live until Text has returned.
    Excerptor(SvgLibrary& files, const Selection& selected) : library(files), selection(selected) {}

    std::string Text() {
        CopyChildren(selection.file, selection.element, CopyWithAncestors(selection.element), selection.omits);
        std::ostringstream text;
        root.print(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    using Filter = std::function<bool(Element)>;

    // Climbs to the root and copies on the way back, outermost first. A <path> in a <g> gives svg,
    // g, path without their siblings, so inherited styles and transforms still apply to the
    // selection.
    Element CopyWithAncestors(Element original) {
        if (original == selection.file.Root()) {
            CopyAttributes(selection.file, original, root);
            KeepCoordinates();
            return root;
        }
        Element copy = CopyAlone(selection.file, original, CopyWithAncestors(original.parent()));
        // A selected element is drawn even if it, or a group around it, is hidden by this
        // attribute.
        copy.remove_attribute("display");
        if (original != selection.element) {
            // Among them may be <defs>, whose contents are not drawn.
            copy.set_name("g");
            // These act on a group as a whole. Ancestors lose them unless the selection asks for
            // them, while the selected element keeps its own.
            for (const char* effect : {"clip-path", "mask", "opacity", "filter"}) {
                if (!selection.takesGroupEffects) {
                    copy.remove_attribute(effect);
                }
            }
        }
        return copy;
    }

    // Makes the <svg> map its viewBox onto itself, so coordinates mean the same inside and around
    // it: a viewBox of "10 20 100 50" gets x 10, y 20, width 100 and height 50. It runs after the
    // attributes are copied, to replace the file's own size. Visible overflow keeps what lies
    // outside the viewBox.
    void KeepCoordinates() {
        const Box box = selection.file.ViewBox();
        SetAttribute(root, "x", fmt::format("{}", box.min.x));
        SetAttribute(root, "y", fmt::format("{}", box.min.y));
        SetAttribute(root, "width", fmt::format("{}", box.Size().x));
        SetAttribute(root, "height", fmt::format("{}", box.Size().y));
        SetAttribute(root, "overflow", "visible");
    }

    Element CopyAlone(const SvgFile& file, Element original, Element parent) {
        const Element copy = parent.append_child(original.name());
        CopyAttributes(file, original, copy);
        return copy;
    }

    /// The selection's filters leave out parts of its own file only, not of the files that it uses.
    bool IsOmitted(const SvgFile& file, Element element, const Filter& omits) const {
        // Files are told apart by address, not by name.
        return &file == &selection.file && omits(element);
    }

    void CopyChildren(const SvgFile& file, Element original, Element copy, const Filter& omits) {
        for (const Element child : original.children()) {
            if (child.type() != pugi::node_element) {
                copy.append_copy(child);
            } else if (std::string_view(child.name()) != "defs" && !IsOmitted(file, child, omits)) {
                CopyChildren(file, child, CopyAlone(file, child, copy), omits);
            }
        }
    }

    void CopyAttributes(const SvgFile& file, Element original, Element copy) {
        for (const pugi::xml_attribute attribute : original.attributes()) {
            const std::string_view name = attribute.name();
            // Both spellings come out as plain href.
            if (name == "href" || name == "xlink:href") {
                SetAttribute(copy, "href", Define(file, original, attribute.value()));
            } else if (name != "id" && !(name == "display" && original.attribute("data-layer"))) {
                copy.append_attribute(attribute.name()) = WithUrlsDefined(file, original, attribute.value()).c_str();
            }
        }
        // Artists switch layers off to work on the ones below.
        if (original.attribute("data-layer")) {
            // The last declaration in a style wins, so "display:none" becomes
            // "display:none;display:inline" and the layer shows.
            SetAttribute(copy, "style", fmt::format("{};display:inline", copy.attribute("style").value()));
        }
    }

    // Rewrites each url(...) in a value and leaves quotes and the rest alone. In "url('#a')" the
    // reference starts at 5 and has length 2; it becomes "#d0", and the search goes on from 5.
    std::string WithUrlsDefined(const SvgFile& file, Element user, std::string value) {
        for (std::size_t at = 0; (at = value.find("url(", at)) != std::string::npos;) {
            // Nothing after the bracket gives npos, which is cut to the end of the value. The
            // reference is then empty and fails in Define.
            at = std::min(value.size(), value.find_first_not_of("'\" ", at + 4));
            const std::size_t length = value.find_first_of("'\" )", at) - at;
            value.replace(at, length, Define(file, user, value.substr(at, length)));
        }
        return value;
    }

    /// Copies in what a reference leads to, under an id that no other file's can clash with, and refers to that.
    std::string Define(const SvgFile& from, Element user, const std::string& reference) {
        // "#a" means the same file, and "b.svg#a" a file relative to the one that holds the
        // reference. A path without # is an error, even one to a picture.
        const std::size_t hash = reference.find('#');
        if (hash == std::string::npos) {
            from.Fail(user, fmt::format("\"{}\" names no element", reference));
        }
        const SvgFile& file = hash == 0 ? from : Open(from, user, reference.substr(0, hash));
        const Element target = file.Find(reference.substr(hash + 1));
        if (!target) {
            from.Fail(user, fmt::format("there is no \"{}\"", reference));
        }
        // The target is still being copied further up the call chain, so the reference leads back
        // into itself. This is checked before `ids`, which already knows the target and would let
        // the loop through.
        if (beingCopied.contains(target)) {
            from.Fail(user, fmt::format("\"{}\" uses itself", reference));
        }

        // Ids count up from d0 in the order of first use, and a target used again shares its first
        // copy. An omitted target gets an id too, but no element that bears it.
        const auto [id, isNew] = ids.emplace(target, fmt::format("d{}", ids.size()));
        if (isNew && !IsOmitted(file, target, selection.omitsWhenReused)) {
            beingCopied.insert(target);
            const Element copy = CopyAlone(file, target, definitions);
            SetAttribute(copy, "id", id->second);
            CopyChildren(file, target, copy, selection.omitsWhenReused);
            beingCopied.erase(target);
        }
        return "#" + id->second;
    }

    // Normalising the path gives "art/ui/../b.svg" and "art/b.svg" one name. A failure is reported
    // at the element that holds the reference.
    const SvgFile& Open(const SvgFile& from, Element user, const Path& relative) try {
        return library.Open((from.Name().parent_path() / relative).lexically_normal());
    } catch (const SourceError& error) {
        from.Fail(user, error.what());
    }

    SvgLibrary& library;
    const Selection& selection;
    // The next two members are made from this one, so the order of declaration matters.
    pugi::xml_document document;
    Element root = document.append_child("svg");
    Element definitions = root.append_child("defs");
    std::map<Element, std::string> ids;
    std::set<Element> beingCopied;
};

} // namespace

std::string Excerpt(SvgLibrary& library, const Selection& selection) {
    return Excerptor(library, selection).Text();
}

} // namespace baking
