// The whole game's frames, loading times and memory. The figures are in the counters.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <map>

#include "Stopwatch.h"
#include "core/Text.h"
#include "game/Walkthrough.h"
#include "makeover/DressupNew.h"
#include "makeover/MakeUp.h"
#include "salon/HairSalon.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "spa/Phase5.h"
#include "treatment/TreatmentView.h"

namespace tovaline {
namespace {

const std::map<std::string, Ref<Scene> (*)()> kScreens{
    {"title", &MainScreen::createScene},        {"levels", &LevelScreen::createScene},
    {"salon", &HairSalon::createScene},         {"spa", &Phase5::createScene},
    {"treatment", &TreatmentView::createScene}, {"makeup", &MakeUp::createScene},
    {"dressup", &DressupNew::createScene},
};

void show(Player& player, const Ref<Scene>& scene) {
    stage().replaceScene(scene);
    player.forget().wait(kOneFrame).draw();
}

double megabytes(const std::string& field) {
    const std::string status = contentOf("/proc/self/status");
    return leadingInt(status.substr(status.find(field) + field.size())).value() / 1024.0;
}

/// Without the holes that the allocator keeps between the blocks.
double megabytesAllocated() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// A frame is its touch, its actions and timers, and its drawing to the last pixel.
void FrameMsAt99thPercentile(benchmark::State& state) {
    Player player(kBenchWindow);
    std::map<std::string, std::vector<double>> frames;
    Stopwatch watch;
    player.afterEachFrame = [&] {
        player.draw();
        frames[player.screen()].push_back(watch.lap());
    };
    for (auto _ : state) {
        player.wait(5s).open(Place::Title).wait(10s).open(Place::Levels).wait(10s);
        playWholeGame(player);
    }
    for (const auto& [screen, times] : frames) state.counters[screen] = percentile(times, 0.99);
}
BENCHMARK(FrameMsAt99thPercentile)->Iterations(1)->Unit(benchmark::kSecond);

/// From asking for a screen, in a game that has shown only its splash, for the second that it takes a
/// child to find the button, to the screen's first finished frame.
void FirstOpeningMs(benchmark::State& state) {
    forgetEarlierRuns();
    for (auto _ : state) {
        for (const auto& [name, createScene] : kScreens) {
            Player player(kBenchWindow);
            player.afterEachFrame = [&] { player.draw(); };
            player.wait(1s).afterEachFrame = {};
            Stopwatch watch;
            show(player, createScene());
            state.counters[name] = watch.lap();
        }
    }
}
BENCHMARK(FirstOpeningMs)->Iterations(1)->Unit(benchmark::kSecond);

/// From starting a new process to the splash's first finished frame.
void LaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Stopwatch watch;
        std::FILE* replay = popen("echo draw | '" TOVALINE_REPLAY "' --window 576x960", "r");
        if (!replay || std::fgetc(replay) != '{')
            return state.SkipWithError("the replay tool did not answer");
        state.SetIterationTime(watch.lap() / 1000);
        pclose(replay);
    }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void PeakMemoryOverAPlayThrough(benchmark::State& state) {
    Player player(kBenchWindow);
    int frames = 0;
    player.afterEachFrame = [&] {
        if (++frames % 10 == 0) player.draw();
    };
    for (auto _ : state) playWholeGame(player);
    state.counters["MB"] = megabytes("VmHWM:");
}
BENCHMARK(PeakMemoryOverAPlayThrough)->Iterations(1)->Unit(benchmark::kSecond);

/// Resident memory must level off: the second 200 changes may add little to what the first added.
void MemoryGrowthOver400ScreenChanges(benchmark::State& state) {
    Player player(kBenchWindow);
    const auto visitEveryScreen = [&] {
        for (const auto& [name, createScene] : kScreens) {
            show(player, createScene());
            player.wait(6s).draw();
        }
    };
    const auto visit200Screens = [&] {
        for (std::size_t changes = 0; changes < 200; changes += kScreens.size()) visitEveryScreen();
    };
    visitEveryScreen();
    const double resident = megabytes("VmRSS:");
    const double allocated = megabytesAllocated();
    for (auto _ : state) {
        visit200Screens();
        const double halfway = megabytes("VmRSS:");
        visit200Screens();
        state.counters["first_200_MB"] = halfway - resident;
        state.counters["second_200_MB"] = megabytes("VmRSS:") - halfway;
    }
    state.counters["resident_MB"] = megabytes("VmRSS:") - resident;
    state.counters["allocated_MB"] = megabytesAllocated() - allocated;
}
BENCHMARK(MemoryGrowthOver400ScreenChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tovaline
