// Per-item work done ahead on worker threads (one per core) while the
// calling thread takes the results one by one, in item order. Used where a
// run over a collection deciphers every hadith but must look at them in
// order on its own thread: the deciphering runs ahead, the looking stays.
//
// Work may also be handed out in groups of neighbouring items, for work that
// goes faster done several at once (lines keyed together).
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
    struct TItem {
        T Value{};
        std::exception_ptr Error;
    };
    using TWork = std::function<T(int)>;
    // Fills Out[0..Count) for items First..First+Count-1.
    using TGroupWork = std::function<void(int First, size_t Count, TItem* Out)>;

    // Items First..Last (inclusive); at most Window results wait for the caller.
    TWorkAhead(int First, int Last, TWork Work, size_t Window = 128)
        : TWorkAhead(First, Last, 1, ItemByItem(std::move(Work)), Window) {}
    // The same, handed out Group items at a time.
    TWorkAhead(int First, int Last, size_t Group, TGroupWork Work, size_t Window = 128)
        : FWork(std::move(Work)), FLast(Last), FClaim(First), FTaken(First),
          FGroup(std::max<size_t>(Group, 1)),
          FSlots(std::max(std::max<size_t>(Window, 1), std::max<size_t>(Group, 1))) {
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
        if (!Slot.Ready) {
            FCallerWaits = true;
            FReady.wait(Lock, [&] { return Slot.Ready; });
            FCallerWaits = false;
        }
        TItem Item{std::move(Slot.Value), std::move(Slot.Error)};
        Slot = TSlot{};
        ++FTaken;
        // Workers wait for room for a whole group: wake them only then.
        const bool Wake = FWorkersWaiting > 0 && HasRoom();
        Lock.unlock();
        if (Wake)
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

    static TGroupWork ItemByItem(TWork Work) {
        return [Work = std::move(Work)](int First, size_t Count, TItem* Out) {
            for (size_t i = 0; i < Count; ++i) {
                try {
                    Out[i].Value = Work(First + static_cast<int>(i));
                } catch (...) {
                    Out[i].Error = std::current_exception();
                }
            }
        };
    }

    size_t NextGroupSize() const {
        return std::min(FGroup, static_cast<size_t>(FLast - FClaim) + 1);
    }
    bool HasRoom() const {
        return FClaim > FLast ||
               static_cast<size_t>(FClaim - FTaken) + NextGroupSize() <= FSlots.size();
    }

    void WorkerLoop() {
        std::vector<TItem> Done;
        std::unique_lock<std::mutex> Lock(FMutex);
        for (;;) {
            if (!FStopping && !HasRoom()) {
                ++FWorkersWaiting;
                FRoom.wait(Lock, [&] { return FStopping || HasRoom(); });
                --FWorkersWaiting;
            }
            if (FStopping || FClaim > FLast)
                return;
            const int First = FClaim;
            const size_t Count = NextGroupSize();
            FClaim += static_cast<int>(Count);
            Lock.unlock();
            Done.assign(Count, TItem{});
            try {
                FWork(First, Count, Done.data());
            } catch (...) {
                for (TItem& Item : Done)
                    Item.Error = std::current_exception();
            }
            Lock.lock();
            for (size_t i = 0; i < Count; ++i) {
                TSlot& Slot = FSlots[SlotOf(First + static_cast<int>(i))];
                Slot.Ready = true;
                Slot.Value = std::move(Done[i].Value);
                Slot.Error = std::move(Done[i].Error);
            }
            if (FCallerWaits)
                FReady.notify_one();
        }
    }

    TGroupWork FWork;
    const int FLast;
    std::mutex FMutex;
    std::condition_variable FReady; // a result arrived
    std::condition_variable FRoom;  // a result was taken, or the run stops
    int FClaim;                     // next item a worker takes up
    int FTaken;                     // next item the caller takes
    const size_t FGroup;
    bool FStopping = false;
    bool FCallerWaits = false;
    int FWorkersWaiting = 0;
    std::vector<TSlot> FSlots;
    std::vector<std::thread> FWorkers;
};
