#pragma once
// A disk that fills up, for the tests of safe saving: while the object lives,
// no file of this process may grow past `bytes` (a file-size limit holds for
// root too, unlike a read-only folder), and a write past it fails with EFBIG
// instead of ending the process.
#include <csignal>

#include <sys/resource.h>

namespace testhelpers {

class LimitRozmiaruPliku {
public:
    explicit LimitRozmiaruPliku(rlim_t bytes)
    {
        ok_ = ::getrlimit(RLIMIT_FSIZE, &dawny_) == 0;
        dawnySygnal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit maly = dawny_;
        maly.rlim_cur = bytes;
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &maly) == 0;
    }
    ~LimitRozmiaruPliku()
    {
        ::setrlimit(RLIMIT_FSIZE, &dawny_);
        std::signal(SIGXFSZ, dawnySygnal_);
    }
    LimitRozmiaruPliku(const LimitRozmiaruPliku&) = delete;
    LimitRozmiaruPliku& operator=(const LimitRozmiaruPliku&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit dawny_{};
    void (*dawnySygnal_)(int) = nullptr;
    bool ok_ = false;
};

}  // namespace testhelpers
