/*
 * Listens on a loopback port and answers one connection after another on a thread of its own,
 * until the destructor shuts the listener and joins that thread.
 */
#pragma once

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <system_error>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

/// A real HTTP server on this machine that gives every request the same answer. With an empty one it stalls.
class LoopbackServer {
public:
    // `status` goes into the head as it is, so a caller can append header lines to it after
    // "\r\n".
    static std::string Answer(std::string_view body, std::string_view status = "200 OK") {
        return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                           body);
    }

    explicit LoopbackServer(std::string answer) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays 0, so the system picks a free one, which getsockname then reads back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 ||
            getsockname(listener, generic, &size) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot listen");
        }
        port = ntohs(address.sin_port);
        // A connection that nobody accepts is made all the same, and then hears nothing.
        if (!answer.empty()) {
            thread = std::thread([this, answer = std::move(answer)] { Serve(answer); });
        }
    }

    ~LoopbackServer() {
        // The shutdown makes a waiting accept fail, which ends Serve. Without it the join would
        // wait forever.
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable()) {
            thread.join();
        }
        close(listener);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/values?token=hush", port); }
    int RequestCount() const { return requests; }

private:
    void Serve(const std::string& answer) {
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            std::array<char, 4096> request{};
            if (recv(client, request.data(), request.size(), 0) > 0) {
                // Counted before the answer goes out, so a client that has its answer finds itself
                // in RequestCount.
                ++requests;
                // Without the flag, a client that has hung up would end the whole test program
                // with SIGPIPE.
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        }
    }

    int listener;
    int port = 0;
    std::atomic<int> requests = 0;
    std::thread thread;
};

} // namespace support
