// A small HTTP server on 127.0.0.1 for the update-check tests.
#pragma once

#include <wx/string.h>
#include <wx/utils.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace updatetest {

// A one-page HTTP server on 127.0.0.1 (a free port), answering every
// request with a fixed status and body, or never answering at all. It
// keeps the last request it read.
class LocalServer {
public:
    // Binds and listens before the thread starts, so a client may connect as soon as the
    // constructor returns. Port 0 lets the kernel pick a free port, which getsockname then reads
    // back for Address().
    LocalServer(int status, std::string body, bool silent = false)
        : m_status(status), m_body(std::move(body)), m_silent(silent) {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(m_fd, 8);
        socklen_t len = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // The thread uses m_fd until it ends, so the socket is closed only after the join. The waits
    // in Serve are short, so it notices the flag quickly.
    ~LocalServer() {
        m_stop = true;
        m_thread.join();
        close(m_fd);
    }
    wxString Address() const { return wxString::Format("127.0.0.1:%d", m_port); }
    std::string Request() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_request;
    }

private:
    void Serve() {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            // The 20 ms limit brings the loop back to look at m_stop even when nobody connects.
            if (poll(&p, 1, 20) <= 0) continue;
            int c = accept(m_fd, nullptr, nullptr);
            if (c < 0) continue;
            std::string req;
            char buf[4096];
            // The blank line ends the request head. It may arrive in several pieces, so they are
            // collected until it is found.
            while (req.find("\r\n\r\n") == std::string::npos && !m_stop) {
                pollfd q{c, POLLIN, 0};
                if (poll(&q, 1, 20) <= 0) continue;
                ssize_t n = read(c, buf, sizeof buf);
                if (n <= 0) break;
                req.append(buf, static_cast<size_t>(n));
            }
            {
                // Stored before the answer goes out, so a client that has its answer can rely on
                // Request() returning what it sent.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_request = req;
            }
            if (m_silent) {
                while (!m_stop) wxMilliSleep(10);  // holds the connection open
            } else {
                std::string head = "HTTP/1.1 " + std::to_string(m_status) + " X\r\n" +
                                   "Content-Type: text/html\r\nConnection: close\r\n" +
                                   "Content-Length: " + std::to_string(m_body.size()) + "\r\n\r\n";
                std::string all = head + m_body;
                size_t off = 0;
                // write may take only part of the data, so off moves on by what was accepted.
                while (off < all.size()) {
                    ssize_t n = write(c, all.data() + off, all.size() - off);
                    if (n <= 0) break;
                    off += static_cast<size_t>(n);
                }
            }
            close(c);
        }
    }

    int m_status;
    std::string m_body;
    bool m_silent;
    int m_fd = -1;
    int m_port = 0;
    // Set by the destructor's thread and read by the server thread, hence atomic.
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::string m_request;
    std::thread m_thread;
};

// Puts the version behind the "Latest Version:" marker that ParseLatestVersion looks for.
inline std::string Page(const std::string& version) {
    return "<html><body><h1>wxQVO</h1>\n<p>Latest Version: " + version + "</p>\n</body></html>\n";
}

}  // namespace updatetest
