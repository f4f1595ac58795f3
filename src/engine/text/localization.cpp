/*
 * Gathers the term tables into one map and gives texts in the current language, which is the one
 * kept in the preferences or else the first in the settings. Every language name goes through
 * FindLanguage, so current always has the spelling of the settings. Translate looks a term up in
 * the map, while InlineText carries its own texts and picks one through Choose. The codecs check
 * texts as documents are read.
 */
#include "engine/text/localization.h"

#include "engine/application.h"
#include "engine/assets/asset_store.h"
#include "engine/engine_settings.h"
#include "engine/storage/preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::string_view LANGUAGE_KEY = "Localization.Language";

// "Portuguese (Brazil)" gives "Portuguese". Without a bracket, find gives npos and the whole name
// stays.
std::string_view WithoutRegion(std::string_view language) {
    return language.substr(0, language.find(" ("));
}

} // namespace

Localizer::Localizer() {
    for (const std::string& path : Assets().ListDocuments()) {
        if (!IsTermTable(path)) {
            continue;
        }
        const ReadContext context{path};
        Reader(Assets().Document(path), context).ForEachMember([this](std::string_view term, const Reader& texts) {
            // emplace does not overwrite, so a term in two tables is reported instead of depending
            // on the order in which they are read.
            if (!terms.emplace(term, ReadValue<Translations>(texts)).second) {
                texts.Fail("another table has this term too");
            }
        });
    }
    if (const std::string* kept = FindLanguage(Preferences().GetString(LANGUAGE_KEY))) {
        current = *kept;
    } else if (!Languages().empty()) {
        current = Languages().front();
    }
}

// Takes "text/menu" and "shop/terms", but not a bare "terms", which lacks the slash.
bool Localizer::IsTermTable(std::string_view documentPath) {
    return documentPath.starts_with("text/") || documentPath.ends_with("/terms");
}

const std::vector<std::string>& Localizer::Languages() const {
    return App().Settings().languages;
}

bool Localizer::HasLanguage(std::string_view language) const {
    return FindLanguage(language) != nullptr;
}

void Localizer::SetCurrentLanguage(std::string_view language) {
    const std::string* known = FindLanguage(language);
    if (!known || *known == current) {
        return;
    }
    // Takes the name from the settings rather than the one passed in, which may differ in its
    // region. It is set before OnLanguageChanged, so whoever hears of the change already gets
    // texts in the new language. The preference is only changed in memory here; writing it is left
    // to the store's Save or SaveNow.
    current = *known;
    Preferences().SetString(LANGUAGE_KEY, current);
    OnLanguageChanged();
}

// Gives an empty string both for an unknown term and for one without a text in the current
// language; unlike Choose, it does not turn to another language.
std::string Localizer::Translate(std::string_view term) const {
    const auto entry = terms.find(term);
    if (entry == terms.end()) {
        return {};
    }
    const auto text = entry->second.find(current);
    return text == entry->second.end() ? std::string() : text->second;
}

std::string Localizer::Choose(const Translations& texts) const {
    if (const auto text = texts.find(current); text != texts.end() && !text->second.empty()) {
        return text->second;
    }
    // The order of the settings decides. If the current language is French and its text is empty,
    // with English and German listed in that order, the English text is used when there is one,
    // then the German.
    for (const std::string& language : Languages()) {
        if (const auto text = texts.find(language); text != texts.end() && !text->second.empty()) {
            return text->second;
        }
    }
    return {};
}

// An exact name wins. Only then are regions ignored on both sides, so "English (UK)" finds
// "English (US)" if that is the first English listed. The pointer leads into the settings' own
// list.
const std::string* Localizer::FindLanguage(std::string_view language) const {
    const std::vector<std::string>& languages = Languages();
    auto match = std::ranges::find(languages, language);
    if (match == languages.end()) {
        match = std::ranges::find(languages, WithoutRegion(language), WithoutRegion);
    }
    return match == languages.end() ? nullptr : &*match;
}

Localizer& Localization() {
    return PerRun<Localizer>();
}

void Codec<LocalizedString>::Read(LocalizedString& text, const Reader& reader) {
    text.term = reader.String();
    // An empty term is allowed and stands for no text. Any other must be in the tables, so a
    // misspelt one fails while its document is read, not when it is shown.
    if (!text.term.empty() && !Localization().Terms().contains(text.term)) {
        reader.Fail("there is no term " + text.term);
    }
}

// Chosen anew at each call, so a record of translations follows a change of language; a plain
// string is the same in all of them.
std::string InlineText::Text() const {
    const auto* translations = std::get_if<Localizer::Translations>(&value);
    return translations ? Localization().Choose(*translations) : std::get<std::string>(value);
}

void Codec<InlineText>::Read(InlineText& text, const Reader& reader) {
    if (reader.IsString()) {
        text.value = reader.String();
    } else if (reader.IsRecord()) {
        // emplace drops whatever the value held before and reads into a fresh table.
        Codec<Localizer::Translations>::Read(text.value.emplace<Localizer::Translations>(), reader);
    } else {
        reader.Fail(fmt::format("expected a text or a record of one a language, found {}", reader.Raw().type_name()));
    }
}

void Codec<InlineText>::Write(const InlineText& text, Writer writer) {
    // Writes the form that is held, a string or a record, so that Read gets the same kind back.
    std::visit([&]<class T>(const T& value) { Codec<T>::Write(value, writer); }, text.value);
}

} // namespace engine
