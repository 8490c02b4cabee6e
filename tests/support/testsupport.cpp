/*
 * Gives tests scratch folders, whole-file reads and writes, a cap on file size and the output of
 * shell commands. TempDir and FullDisk undo in their destructors what their constructors did.
 * FullDisk changes the limit and the signal handling of the whole process, so nested ones must end
 * in reverse order.
 */
#include "support/testsupport.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <csignal>
#include <fstream>
#include <numeric>
#include <sys/resource.h>
#include <random>
#include <sstream>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("quintara-test-" + std::to_string(rd()));
        // False means the folder already exists: another name is tried, so two tests never share
        // one.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    // With an error_code a failed removal is not thrown out of the destructor, which would
    // terminate the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

FullDisk::FullDisk(unsigned long long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    before_ = limit.rlim_cur;
    // Past the limit the kernel sends SIGXFSZ, which would end the test program.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit moves; the hard one stays, so the destructor can raise it again without
    // privileges.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(before_);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal_);
}

std::vector<int> OneTo(int n) {
    // Without the clamp a negative n would turn into a huge size.
    std::vector<int> v(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

std::string OutputOf(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

} // namespace testsupport
