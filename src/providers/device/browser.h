#pragma once

#include "providers/device/device_services.h"

namespace providers {

/// Shows web pages.
class Browser {
public:
    virtual ~Browser() = default;

    /// `pageTitle` heads the page where the browser has a place for it.
    virtual void Open(const std::string& url, const std::string& pageTitle) = 0;
};

/// Hands web links, and nothing else, to the device's own browser.
class SystemBrowser final : public Browser {
public:
    /// Without an opener, links lead nowhere.
    explicit SystemBrowser(LinkOpener opener) : openLink(std::move(opener)) {}

    void Open(const std::string& url, const std::string& pageTitle) override;

private:
    LinkOpener openLink;
};

} // namespace providers
