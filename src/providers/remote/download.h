#pragma once

#include <chrono>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace providers {

/// The message never holds the address, which may carry a secret.
class DownloadError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct DownloadLimits {
    std::chrono::milliseconds timeout{10'000};
    std::size_t maxBytes = 256 * 1024;
};

/// What stands at an https:, http: or file: address. It blocks, so call it on another thread. Throws DownloadError.
std::string Download(const std::string& url, const DownloadLimits& limits, std::stop_token stop);

/// The file: address of a path.
std::string FileUrl(const std::string& path);

} // namespace providers
