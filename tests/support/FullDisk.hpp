#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

/// Makes files beyond a size fail to grow, as a full disk does, while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{fullAtBytes, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

    static constexpr rlim_t fullAtBytes = 1 << 20;

private:
    rlimit usual{};
};

} // namespace support
