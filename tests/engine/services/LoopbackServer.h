#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, answering canned replies by path.
#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::fixtures {

class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string headers;     // extra header lines, each ending in "\r\n"
        bool isSilent = false;   // read the request, then never answer
        bool isUnsized = false;  // no Content-Length: the body ends when the connection closes
    };

    explicit LoopbackServer(std::map<std::string, Reply> routes);  // unknown paths answer 404
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port; }
    std::string Url(std::string_view path) const;
    int Requests() const { return requests.load(); }

    // A loopback port nobody listens on (bound, then released).
    static int ClosedPort();

private:
    void Serve();
    void Answer(int fd);

    std::map<std::string, Reply> routes;
    int listenFd = -1;
    int port = 0;
    std::atomic<bool> isStopping{false};
    std::atomic<int> requests{0};
    std::vector<int> heldOpen;
    std::thread thread;
};

}  // namespace engine::fixtures
