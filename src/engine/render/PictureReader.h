#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/Graphics.h"

namespace Quillmere {

// Decodes pictures on threads of its own, so that a frame need not wait for them. What is done waits for
// the atlas to take it, and while too much waits no more is begun.
class PictureReader {
public:
    // What a work makes of a picture: its pixels, and whether they repeat its edge around it.
    struct Picture {
        Bitmap bitmap;
        bool hasRim = false;
    };
    using Work = std::function<Picture()>;
    struct Done {
        std::uint64_t id = 0;
        Picture picture;
        std::exception_ptr error;  // what the work threw
    };

    // Each thread calls `onThreadEnd` as it ends.
    PictureReader(int threads, std::size_t waitingTexels, std::function<void()> onThreadEnd);
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    void Add(std::uint64_t id, Work work);
    // In the order finished, until the texels handed over reach the budget; at least one when any is done.
    std::vector<Done> Take(std::size_t texelBudget);
    // Waits for the next to be done; none once all that was added has been taken.
    std::optional<Done> TakeNext();

private:
    struct Job {
        std::uint64_t id;
        Work work;
    };

    void Serve(const std::stop_token& stop);
    bool IsFull() const { return _waitingTexels >= _maxWaitingTexels; }
    Done Pop();

    const std::size_t _maxWaitingTexels;
    const std::function<void()> _onThreadEnd;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _jobs;
    std::deque<Done> _done;
    std::size_t _waitingTexels = 0;
    int _working = 0;
    std::vector<std::jthread> _threads;
};

}  // namespace Quillmere
