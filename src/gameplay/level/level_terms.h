#pragma once

#include <string>
#include <string_view>

/// The texts of levels and tutorials are terms, each a topic followed by the key that the asset holds.
namespace LookCloser::LevelTerms {

constexpr std::string_view QUESTION = "Question/";
constexpr std::string_view HINT = "Hint/";
constexpr std::string_view COMPLETE = "Complete/";
constexpr std::string_view TUTORIAL = "Tutorial/";

/// The key itself when the translation is missing or empty.
std::string Translate(std::string_view topic, const std::string& key);

} // namespace LookCloser::LevelTerms
