#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A fresh empty folder under the system temporary folder, removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// While it lives, writes fail once a file would pass this many bytes, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(unsigned long long bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
private:
    unsigned long long before_ = 0;
    void (*signal_)(int) = nullptr;
};

// The numbers 1 to n in order.
std::vector<int> OneTo(int n);

// What a shell command printed on its standard output ("" when it could not start).
std::string OutputOf(const std::string& command);

} // namespace testsupport
