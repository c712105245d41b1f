/*
 * Serves canned replies over loopback from one background thread, which finishes each connection
 * before it accepts the next. The constructor listens before it starts the thread, so a client can
 * connect as soon as the object exists. The destructor raises a flag that the loop polls, joins
 * the thread, and only then closes the descriptors, among them those kept for silent replies.
 */
#include "tests/engine/services/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::fixtures {
namespace {

int ListenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        throw std::runtime_error("bind/listen on 127.0.0.1");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

void SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error instead of a SIGPIPE that would end the test process.
        const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up: fine
        data.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace

LoopbackServer::LoopbackServer(std::map<std::string, Reply> routes) : routes(std::move(routes)) {
    listenFd = ListenOnLoopback(port);
    thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    isStopping = true;
    thread.join();
    // heldOpen has no lock: the serving thread fills it, so it is read only after the join.
    for (int fd : heldOpen) close(fd);
    close(listenFd);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

int LoopbackServer::ClosedPort() {
    int port = 0;
    close(ListenOnLoopback(port));
    return port;
}

void LoopbackServer::Serve() {
    while (!isStopping) {
        pollfd p{listenFd, POLLIN, 0};
        // The 20 ms timeout bounds how long an idle loop takes to notice isStopping.
        if (poll(&p, 1, 20) <= 0) continue;
        const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) Answer(fd);
    }
}

void LoopbackServer::Answer(int fd) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) break;
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
    }
    // Counted before the reply goes out, so a client holding its answer already finds itself in
    // Requests().
    ++requests;
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ');
    // For "GET /a HTTP/1.1" start is 3 and end is 6, which gives "/a".
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string path = end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);

    Reply reply;
    if (auto it = routes.find(path); it != routes.end()) {
        reply = it->second;
    } else {
        reply.status = 404;
        reply.body = "not here";
    }
    if (reply.isSilent) {
        heldOpen.push_back(fd);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Canned\r\nConnection: close\r\n";
    if (!reply.isUnsized) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    head += reply.headers + "\r\n";
    SendAll(fd, head);
    SendAll(fd, reply.body);
    shutdown(fd, SHUT_WR);
    close(fd);
}

}  // namespace engine::fixtures
