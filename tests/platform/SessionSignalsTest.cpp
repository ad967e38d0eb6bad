// The session signals in a child process of their own, where a signal
// that ends the process ends only the child.
#include "platform/SessionSignals.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ChildEnd {
    std::string said;  // what the child wrote before it ended
    int status = 0;    // its wait status
    bool ended = false;
};

// Runs `body` in a child that ends with exit code 0 after it (or as the
// body makes it end), and waits up to ten seconds for it.
template <class Body>
ChildEnd InChild(Body body) {
    ChildEnd end;
    int fds[2];
    if (pipe(fds) != 0) return end;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        body(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    char buf[64];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) end.said.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    for (int i = 0; i < 1000 && !end.ended; ++i) {
        if (waitpid(pid, &end.status, WNOHANG) == pid)
            end.ended = true;
        else
            usleep(10000);
    }
    if (!end.ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &end.status, 0);
    }
    return end;
}

void Say(int fd, const char* what) { (void)!write(fd, what, 1); }

}  // namespace

// A signal waits for the event loop, which closes the window; one that
// comes while the one before it still waits (the GUI thread is stuck) ends
// the program as the signal does by default.
TEST(SessionSignals, ASecondSignalWhileTheFirstWaitsEndsTheProgram) {
    ASSERT_TRUE(wxTheApp);
    for (int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        const ChildEnd end = InChild([sig](int fd) {
            int closed = 0;
            platform::InstallSessionSignals([&closed] { ++closed; });
            std::raise(sig);
            if (closed != 0) _exit(10);  // not from the signal context
            Say(fd, "1");
            wxTheApp->CheckSignal();  // what the event loop does when woken
            if (closed != 1) _exit(11);
            std::raise(sig);
            Say(fd, "2");
            std::raise(sig);
            Say(fd, "3");
        });
        ASSERT_TRUE(end.ended);
        EXPECT_EQ(end.said, "12");
        ASSERT_TRUE(WIFSIGNALED(end.status)) << "exit code " << WEXITSTATUS(end.status);
        EXPECT_EQ(WTERMSIG(end.status), sig);
    }
}
