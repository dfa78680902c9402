// A score server for the tests, on a free 127.0.0.1 port, run on a thread of its own.
#pragma once
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "Loopback.h"

// A score server on a free loopback port: it notes the request line of every connection
// and answers each with the next scripted body (the last one again when they run out), or,
// when silent, holds the connection open without a word. While held (Hold until Release)
// it notes each request line and keeps its answer back.
class ScoreServer {
public:
    explicit ScoreServer(std::vector<std::string> bodies, bool silent = false) : bodies(std::move(bodies)), silent(silent) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        port = BindToFreeLoopbackPort(fd);
        listen(fd, 8);
        worker = std::thread([this] { Run(); });
    }
    ~ScoreServer() {
        stop = true;
        worker.join();
        close(fd);
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }
    void Hold() { held = true; }
    void Release() { held = false; }
    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> lock(m);
        return lines;
    }

private:
    void Run() {
        while (!stop) {
            int c = NextConnection(fd);
            if (c < 0) continue;
            const std::string got = ReadRequestHead(c, stop);
            size_t answer = 0;
            {
                std::lock_guard<std::mutex> lock(m);
                lines.push_back(got.substr(0, got.find("\r\n")));
                answer = std::min(lines.size(), bodies.size()) - 1;
            }
            while ((silent || held) && !stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::string reply = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + bodies[answer];
            for (size_t sent = 0; sent < reply.size() && !stop;) {
                ssize_t n = send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += (size_t)n;
            }
            close(c);
        }
    }

    std::vector<std::string> bodies;
    bool silent;
    int fd = -1;
    int port = 0;
    std::thread worker;
    std::atomic<bool> stop{false};
    std::atomic<bool> held{false};
    std::mutex m;
    std::vector<std::string> lines;
};
