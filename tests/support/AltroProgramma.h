#pragma once
// Another program holding a folder as each write of the program does (a lock of the folder itself),
// until it ends: a real second process, so that the program waits for it as for another copy of itself.
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class Trattiene {
public:
    explicit Trattiene(const std::filesystem::path& cartella) {
        int p[2];
        if (::pipe(p) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(p[0]);
            const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY);
            char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'h' : 'n';
            if (::write(p[1], &c, 1) != 1) ::_exit(7);
            for (;;) ::pause();
        }
        ::close(p[1]);
        char c = 0;
        presa_ = ::read(p[0], &c, 1) == 1 && c == 'h';
        ::close(p[0]);
    }
    ~Trattiene() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Trattiene(const Trattiene&) = delete;
    Trattiene& operator=(const Trattiene&) = delete;
    bool Presa() const { return presa_; }

private:
    pid_t pid_ = -1;
    bool presa_ = false;
};

} // namespace testsupport
