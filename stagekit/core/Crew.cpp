#include "core/Crew.h"

#include <sched.h>

#include <algorithm>

namespace stagekit {
namespace {

/// More threads found no more work to share on fifteen cores.
constexpr int kMostSharers = 8;

}  // namespace

int usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

Crew& sharedCrew() {
    static Crew crew(std::clamp(usableCores(), 1, kMostSharers) - 1);
    return crew;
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
    {
        const std::lock_guard lock(lock_);
        while (static_cast<int>(threads_.size()) < helpers_) threads_.emplace_back([this] { this->work(); });
        job_ = &work;
        parts_ = parts;
        nextPart_.store(0, std::memory_order_relaxed);
        unfinished_.store(parts, std::memory_order_relaxed);
        ++round_;
    }
    wake_.notify_all();
    takeParts(work);
    std::unique_lock lock(lock_);
    // A helper may still be on its way out after the last part, and must be gone before the next job.
    done_.wait(lock, [this] { return unfinished_.load(std::memory_order_acquire) == 0 && busy_ == 0; });
    job_ = nullptr;
}

void Crew::work() {
    std::size_t seen = 0;
    std::unique_lock lock(lock_);
    while (true) {
        wake_.wait(lock, [&] { return isStopping_ || round_ != seen; });
        if (isStopping_) return;
        seen = round_;
        if (!job_) continue;
        const std::function<void(int)>& job = *job_;
        ++busy_;
        lock.unlock();
        takeParts(job);
        lock.lock();
        --busy_;
        if (busy_ == 0 && unfinished_.load(std::memory_order_acquire) == 0) done_.notify_all();
    }
}

// Parts are taken without the lock: most jobs have many small ones.
void Crew::takeParts(const std::function<void(int)>& job) {
    while (true) {
        const int part = nextPart_.fetch_add(1, std::memory_order_relaxed);
        if (part >= parts_) return;
        job(part);
        if (unfinished_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            const std::lock_guard lock(lock_);
            done_.notify_all();
        }
    }
}

}  // namespace stagekit
