/*
 * Checks texts against the languages in the engine's settings and against the characters that the
 * font has. CheckTerms goes through the term tables, and remembers across them where a term was
 * first seen; CheckTranslations does the work for one set of texts and also serves the words that
 * levels carry themselves.
 */
#include "content/check/check.h"

#include "engine/application.h"
#include "engine/assets/asset_store.h"
#include "engine/engine_settings.h"
#include "engine/text/font.h"
#include "engine/text/localization.h"

namespace checking {

using namespace engine;

void CheckTranslations(Findings& findings, const std::string& path, const std::string& what,
                       const Localizer::Translations& texts) {
    const std::vector<std::string>& languages = App().Settings().languages;
    for (const std::string& language : languages) {
        // An empty text counts as missing, just like a language that has no entry.
        if (const auto text = texts.find(language); text == texts.end() || text->second.empty()) {
            findings.Add(path, fmt::format("{} is missing in {}", what, language));
        }
    }
    for (const auto& [language, text] : texts) {
        if (std::ranges::find(languages, language) == languages.end()) {
            findings.Add(path, fmt::format("{} is in {}, which is not one of the game's languages", what, language));
        }
        for (const std::uint32_t character : MissingCharacters(text)) {
            // The code is written with at least four hexadecimal digits, so character 233 appears
            // as U+00E9.
            findings.Add(path, fmt::format("{} in {} has U+{:04X}, which the font lacks", what, language, character));
        }
    }
}

void CheckTerms(Findings& findings) {
    NameMap<std::string> tableOfTerm;
    const auto checkTable = [&](const std::string& path) {
        const ReadContext context{path};
        const Reader table(Assets().Document(path), context);
        for (const auto& [term, texts] : ReadValue<NameMap<Localizer::Translations>>(table)) {
            // For a term that is already known, emplace changes nothing and gives the earlier
            // entry, so a third table is also told of the first. The texts of the repeated term
            // are still checked below.
            if (const auto [first, isNew] = tableOfTerm.emplace(term, path); !isNew) {
                findings.Add(path, fmt::format("{} is in {} too", term, first->second));
            }
            CheckTranslations(findings, path, term, texts);
        }
    };
    for (const std::string& path : Assets().ListDocuments()) {
        if (Localizer::IsTermTable(path)) {
            findings.Try(path, [&] { checkTable(path); });
        }
    }
}

} // namespace checking
