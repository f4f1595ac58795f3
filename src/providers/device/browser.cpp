#include "providers/device/browser.h"

#include "engine/core/log.h"

#include <algorithm>

namespace providers {
namespace {

/// Any other scheme could have the system open a file or start a program.
bool IsWebLink(std::string_view url) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (url.starts_with("https://") || url.starts_with("http://")) && std::ranges::none_of(url, isBlankOrControl);
}

} // namespace

void SystemBrowser::Open(const std::string& url, const std::string&) {
    if (!IsWebLink(url)) {
        engine::LogWarning("Only http and https links are opened, not \"{}\".", url);
    } else if (openLink) {
        openLink(url);
    }
}

} // namespace providers
