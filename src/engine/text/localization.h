#pragma once

#include "engine/core/event.h"
#include "engine/data/codec.h"

#include <variant>

namespace engine {

/// Terms in the settings' languages. They come from every document under "text/" and every one called "terms":
///     {"Common/Next": {"English": "Next", "German": "Weiter"}}
class Localizer {
public:
    using Translations = NameMap<std::string>;

    Localizer();

    static bool IsTermTable(std::string_view documentPath);

    const std::vector<std::string>& Languages() const;
    /// A region in brackets, as in "English (Canada)", may be dropped.
    bool HasLanguage(std::string_view language) const;
    const std::string& CurrentLanguage() const { return current; }
    /// Kept across runs. An unknown language is ignored.
    void SetCurrentLanguage(std::string_view language);

    /// Empty when the term is missing in the current language.
    std::string Translate(std::string_view term) const;
    /// Of a text that data writes out in every language where it stands, the one in the current language; else the
    /// one in the earliest of the game's languages that has it, so that a gap shows a word rather than nothing.
    std::string Choose(const Translations& texts) const;
    const NameMap<Translations>& Terms() const { return terms; }

    Event<> OnLanguageChanged;

private:
    const std::string* FindLanguage(std::string_view language) const;

    NameMap<Translations> terms;
    std::string current;
};

Localizer& Localization();

/// A term in data, translated whenever it is used.
struct LocalizedString {
    std::string Text() const { return Localization().Translate(term); }

    std::string term;
};

template <>
struct Codec<LocalizedString> {
    static void Read(LocalizedString& text, const Reader& reader);
    static void Write(const LocalizedString& text, Writer writer) { writer.String(text.term); }
};

/// A text that data writes out where it stands, instead of naming a term: one string, the same in every language, or a
/// record of one a language.
///     "Eggs"    {"English": "Eggs", "German": "Eier", "Spanish": "Huevos"}
struct InlineText {
    /// In the current language, chosen as Localizer::Choose does.
    std::string Text() const;

    std::variant<std::string, Localizer::Translations> value;
};

template <>
struct Codec<InlineText> {
    static void Read(InlineText& text, const Reader& reader);
    static void Write(const InlineText& text, Writer writer);
};

} // namespace engine
