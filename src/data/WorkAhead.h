// Per-item work done ahead on worker threads (one per core) while the
// calling thread takes the results one by one, in item order. Used where a
// run over a collection deciphers every hadith but must look at them in
// order on its own thread: the deciphering runs ahead, the looking stays.
//
// The work function runs on the workers and must touch only what is safe to
// share (the line cipher keeps its state per thread). An exception of the
// work travels with its item and reaches the caller only when it asks for
// that item. Destroying the object (or Stop) stops the workers and waits
// for them, whatever they are doing, so no worker outlives a run.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

template <typename T> class TWorkAhead {
public:
    using TWork = std::function<T(int)>;
    struct TItem {
        T Value{};
        std::exception_ptr Error;
    };

    // Items First..Last (inclusive); at most Window results wait for the caller.
    TWorkAhead(int First, int Last, TWork Work, size_t Window = 128)
        : FWork(std::move(Work)), FLast(Last), FClaim(First), FTaken(First),
          FSlots(std::max<size_t>(Window, 1)) {
        if (First > Last)
            return;
        const unsigned Workers =
            std::min<unsigned>(WorkerCount(), static_cast<unsigned>(Last - First) + 1);
        FWorkers.reserve(Workers);
        for (unsigned i = 0; i < Workers; ++i)
            FWorkers.emplace_back([this] { WorkerLoop(); });
    }
    ~TWorkAhead() { Stop(); }
    TWorkAhead(const TWorkAhead&) = delete;
    TWorkAhead& operator=(const TWorkAhead&) = delete;

    static unsigned WorkerCount() { return std::max(1u, std::thread::hardware_concurrency()); }

    // The next item in order; not to be called past Last or after Stop.
    TItem Take() {
        std::unique_lock<std::mutex> Lock(FMutex);
        TSlot& Slot = FSlots[SlotOf(FTaken)];
        FReady.wait(Lock, [&] { return Slot.Ready; });
        TItem Item{std::move(Slot.Value), std::move(Slot.Error)};
        Slot = TSlot{};
        ++FTaken;
        Lock.unlock();
        FRoom.notify_all();
        return Item;
    }

    // Ends the workers' runs and waits for them; items not taken are lost.
    void Stop() {
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FStopping = true;
        }
        FRoom.notify_all();
        for (std::thread& Worker : FWorkers)
            if (Worker.joinable())
                Worker.join();
        FWorkers.clear();
    }

private:
    struct TSlot {
        bool Ready = false;
        T Value{};
        std::exception_ptr Error;
    };

    size_t SlotOf(int Index) const { return static_cast<size_t>(Index) % FSlots.size(); }

    void WorkerLoop() {
        std::unique_lock<std::mutex> Lock(FMutex);
        for (;;) {
            FRoom.wait(Lock, [&] {
                return FStopping || FClaim > FLast ||
                       static_cast<size_t>(FClaim - FTaken) < FSlots.size();
            });
            if (FStopping || FClaim > FLast)
                return;
            const int Index = FClaim++;
            Lock.unlock();
            TSlot Done;
            Done.Ready = true;
            try {
                Done.Value = FWork(Index);
            } catch (...) {
                Done.Error = std::current_exception();
            }
            Lock.lock();
            FSlots[SlotOf(Index)] = std::move(Done);
            FReady.notify_all();
        }
    }

    TWork FWork;
    const int FLast;
    std::mutex FMutex;
    std::condition_variable FReady; // a result arrived
    std::condition_variable FRoom;  // a result was taken, or the run stops
    int FClaim;                     // next item a worker takes up
    int FTaken;                     // next item the caller takes
    bool FStopping = false;
    std::vector<TSlot> FSlots;
    std::vector<std::thread> FWorkers;
};
