#pragma once
// While it lives, a folder takes no new file, as a folder made read-only: by its permissions, or
// for the superuser, whom permissions do not stop, by the file system's immutable flag.
#include <filesystem>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class CartellaSolaLettura {
public:
    explicit CartellaSolaLettura(std::filesystem::path cartella) : cartella_(std::move(cartella)) {
        if (::geteuid() != 0) {
            std::filesystem::permissions(cartella_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            return;
        }
        const int fd = ::open(cartella_.c_str(), O_RDONLY | O_DIRECTORY);
        int attributi = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &attributi) == 0) {
            attributi |= FS_IMMUTABLE_FL;
            immutabile_ = ::ioctl(fd, FS_IOC_SETFLAGS, &attributi) == 0;
        }
        if (fd >= 0) ::close(fd);
    }
    ~CartellaSolaLettura() {
        if (::geteuid() != 0) {
            std::filesystem::permissions(cartella_, std::filesystem::perms::owner_all);
            return;
        }
        if (!immutabile_) return;
        const int fd = ::open(cartella_.c_str(), O_RDONLY | O_DIRECTORY);
        int attributi = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &attributi) == 0) {
            attributi &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &attributi);
        }
        if (fd >= 0) ::close(fd);
    }
    CartellaSolaLettura(const CartellaSolaLettura&) = delete;
    CartellaSolaLettura& operator=(const CartellaSolaLettura&) = delete;
    // False on a file system that has no such flag: the test has no read-only folder to try.
    bool Riuscita() const { return ::access(cartella_.c_str(), W_OK) != 0; }

private:
    std::filesystem::path cartella_;
    bool immutabile_ = false;
};
