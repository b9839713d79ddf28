#pragma once
// A second process that takes a lock of a folder and keeps it until the
// holder goes out of scope or lets go: the lock another program keeps. The
// child says through a pipe whether it got the lock before the test goes on.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

class LockHolder {
public:
    // `take` runs in the child and returns the lock, which the child keeps
    // while it waits; a lock is held when its isHeld() says so, or else when
    // it converts to true.
    template <class Take>
    explicit LockHolder(Take take) {
        if (::pipe(ready_) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            const auto lock = take();
            const char byte = isHeld(lock) ? 1 : 0;
            (void)::write(ready_[1], &byte, 1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        held_ = child_ > 0 && ::read(ready_[0], &byte, 1) == 1 && byte == 1;
    }
    ~LockHolder() {
        release();
        ::close(ready_[0]);
        ::close(ready_[1]);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return held_; }
    // Ends the child, and with it its lock.
    void release() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
            child_ = -1;
        }
    }

private:
    template <class Lock>
    static bool isHeld(const Lock& lock) {
        if constexpr (requires { lock.isHeld(); })
            return lock.isHeld();
        else
            return static_cast<bool>(lock);
    }

    int ready_[2] = {-1, -1};
    pid_t child_ = -1;
    bool held_ = false;
};

}  // namespace testing
