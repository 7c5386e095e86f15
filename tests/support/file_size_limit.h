// A full disk, as a test makes one: while a FileSizeLimit lives, files may not grow beyond a
// few bytes, so a write fails after the file was created (SIGXFSZ is ignored meanwhile).
#pragma once

#include <sys/resource.h>
#include <csignal>

namespace lumvar::test {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes = 100) {
        getrlimit(RLIMIT_FSIZE, &old_);
        handler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    sighandler_t handler_;
};

}  // namespace lumvar::test
