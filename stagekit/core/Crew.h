#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace stagekit {

/// The cores that this process may run on: all of the machine's, unless it was given only some. At least
/// one.
int usableCores();

/// A few threads of the stage layer that share one job at a time with the thread that gives it. The
/// threads start with the first job and are joined when the crew goes.
class Crew {
public:
    /// A crew of `helpers` threads besides the caller's.
    explicit Crew(int helpers) : helpers_(helpers) {}
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// Calls `work(part)` once for every part from 0 to `parts`, on the crew's threads and the caller's,
    /// and returns when all have returned. The parts must not share anything that they change.
    void run(int parts, const std::function<void(int)>& work);
    /// How many threads work on a job, the caller's included.
    int size() const { return helpers_ + 1; }

private:
    /// About how long a thread of the crew waits awake for what it waits for, in pauses of the processor.
    static constexpr int kSpins = 2000;

    void work();
    /// Takes parts of the current job until none is left.
    void takeParts(const std::function<void(int)>& job);
    /// Whether every part of the current job is done and every helper has left it.
    bool isDone() const;
    /// Wakes the caller if it sleeps and the job is done.
    void letCallerGo();
    static void pause();

    int helpers_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* job_ = nullptr;
    std::atomic<std::size_t> round_ = 0;
    int parts_ = 0;
    std::atomic<int> nextPart_ = 0;
    std::atomic<int> unfinished_ = 0;
    // Helpers that are working on the current job, and those that sleep.
    std::atomic<int> busy_ = 0;
    int asleep_ = 0;
    bool isCallerWaiting_ = false;
    std::atomic<bool> isStopping_ = false;
};

/// A crew for the work of a frame that splits into many small parts, with a thread for each core that the
/// game may run on, up to eight. The graphics driver waits while it works.
Crew& sharedCrew();

}  // namespace stagekit
