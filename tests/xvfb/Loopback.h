// The socket side of the test servers on 127.0.0.1: a free port, the next connection and the
// head of the request read from it.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <string>

// Binds the socket to a port the system picks on 127.0.0.1 and returns that port.
inline int BindToFreeLoopbackPort(int fd) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, (sockaddr*)&a, sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, (sockaddr*)&a, &len);
    return ntohs(a.sin_port);
}

// A connection accepted on the listening socket, or -1 when none came within 20 ms, so the
// server's loop can look at its stop flag.
inline int NextConnection(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) return -1;
    return accept(fd, nullptr, nullptr);
}

// What the client sent up to the blank line that ends the head (or until it hung up or the
// server was stopped).
inline std::string ReadRequestHead(int c, const std::atomic<bool>& stop) {
    std::string got;
    char buf[4096];
    while (!stop && got.find("\r\n\r\n") == std::string::npos) {
        pollfd q{c, POLLIN, 0};
        if (poll(&q, 1, 20) <= 0) continue;
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, (size_t)n);
    }
    return got;
}
