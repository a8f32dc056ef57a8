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
        isStopping_.store(true);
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
    bool isAnyAsleep = false;
    {
        const std::lock_guard lock(lock_);
        while (static_cast<int>(threads_.size()) < helpers_) threads_.emplace_back([this] { this->work(); });
        job_ = &work;
        parts_ = parts;
        nextPart_.store(0, std::memory_order_relaxed);
        unfinished_.store(parts, std::memory_order_relaxed);
        round_.fetch_add(1, std::memory_order_release);
        isAnyAsleep = asleep_ > 0;
    }
    if (isAnyAsleep) wake_.notify_all();
    takeParts(work);
    // A helper may still be on its way out after the last part, and must be gone before the next job. The
    // last parts are mostly under way by now, and waiting for them awake costs less than being woken.
    for (int spin = 0; spin < kSpins && !isDone(); ++spin) pause();
    std::unique_lock lock(lock_);
    isCallerWaiting_ = true;
    done_.wait(lock, [this] { return isDone(); });
    isCallerWaiting_ = false;
    job_ = nullptr;
}

bool Crew::isDone() const {
    return unfinished_.load(std::memory_order_acquire) == 0 && busy_.load(std::memory_order_acquire) == 0;
}

// A frame gives its crew several jobs in a row, so a helper waits awake a little before it sleeps.
void Crew::work() {
    std::size_t seen = 0;
    while (true) {
        for (int spin = 0;
             spin < kSpins && round_.load(std::memory_order_acquire) == seen && !isStopping_.load(); ++spin) {
            pause();
        }
        std::unique_lock lock(lock_);
        ++asleep_;
        wake_.wait(lock,
                   [&] { return isStopping_.load() || round_.load(std::memory_order_acquire) != seen; });
        --asleep_;
        if (isStopping_.load()) return;
        seen = round_.load(std::memory_order_acquire);
        if (!job_) continue;
        const std::function<void(int)>& job = *job_;
        busy_.fetch_add(1, std::memory_order_acq_rel);
        lock.unlock();
        takeParts(job);
        if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1) letCallerGo();
    }
}

// Parts are taken without the lock: most jobs have many small ones.
void Crew::takeParts(const std::function<void(int)>& job) {
    while (true) {
        const int part = nextPart_.fetch_add(1, std::memory_order_relaxed);
        if (part >= parts_) return;
        job(part);
        if (unfinished_.fetch_sub(1, std::memory_order_acq_rel) == 1) letCallerGo();
    }
}

void Crew::letCallerGo() {
    const std::lock_guard lock(lock_);
    if (isCallerWaiting_ && isDone()) done_.notify_all();
}

void Crew::pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#else
    std::this_thread::yield();
#endif
}

}  // namespace stagekit
