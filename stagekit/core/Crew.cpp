#include "core/Crew.h"

#include <sched.h>

#include <algorithm>

namespace stagekit {

int usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

Crew::~Crew() {
    {
        const std::lock_guard lock(lock_);
        isStopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Crew::run(int parts, const std::function<void(int)>& work) {
    if (parts <= 0) return;
    if (parts == 1 || helpers_ == 0) {
        for (int part = 0; part < parts; ++part) work(part);
        return;
    }
    std::unique_lock lock(lock_);
    while (static_cast<int>(threads_.size()) < helpers_) threads_.emplace_back([this] { this->work(); });
    job_ = &work;
    parts_ = parts;
    nextPart_ = 0;
    unfinished_ = parts;
    ++round_;
    wake_.notify_all();
    takeParts(lock);
    done_.wait(lock, [this] { return unfinished_ == 0; });
    job_ = nullptr;
}

void Crew::work() {
    std::size_t seen = 0;
    std::unique_lock lock(lock_);
    while (true) {
        wake_.wait(lock, [&] { return isStopping_ || round_ != seen; });
        if (isStopping_) return;
        seen = round_;
        takeParts(lock);
    }
}

void Crew::takeParts(std::unique_lock<std::mutex>& lock) {
    while (job_ && nextPart_ < parts_) {
        const int part = nextPart_++;
        const std::function<void(int)>& job = *job_;
        lock.unlock();
        job(part);
        lock.lock();
        if (--unfinished_ == 0) done_.notify_all();
    }
}

}  // namespace stagekit
