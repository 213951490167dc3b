/*
 * Runs jobs on worker threads that take them from one queue and leave finished pictures in
 * another, both under one mutex. A single condition variable tells of changes to either queue. The
 * texels lying in the finished queue are counted, and workers begin nothing new while the count is
 * at its limit, so it is Take or TakeNext that sets them going again.
 */
#include "engine/render/PictureReader.h"

namespace Quillmere {

PictureReader::PictureReader(int threads, std::size_t waitingTexels, std::function<void()> onThreadEnd)
    : _maxWaitingTexels(waitingTexels), _onThreadEnd(std::move(onThreadEnd)) {
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

PictureReader::~PictureReader() {
    // All are asked to stop before the first is joined, which is what clearing the vector does.
    for (std::jthread& thread : _threads) thread.request_stop();
    _changed.notify_all();
    _threads.clear();
}

void PictureReader::Add(std::uint64_t id, Work work) {
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back({id, std::move(work)});
    }
    _changed.notify_one();
}

std::vector<PictureReader::Done> PictureReader::Take(std::size_t texelBudget) {
    std::vector<Done> taken;
    {
        const std::scoped_lock lock(_mutex);
        for (std::size_t texels = 0; !_done.empty();) {
            texels += _done.front().picture.bitmap.pixels.size();
            // The first goes whatever its size, or one above the budget would never leave. With a
            // budget of 100 and sizes 60, 30 and 20, two are taken.
            if (!taken.empty() && texels > texelBudget) break;
            taken.push_back(Pop());
        }
    }
    if (!taken.empty()) _changed.notify_all();
    return taken;
}

std::optional<PictureReader::Done> PictureReader::TakeNext() {
    std::unique_lock lock(_mutex);
    // A job under way is in neither queue, so the working count keeps this from giving up too
    // early.
    _changed.wait(lock, [this] { return !_done.empty() || (_jobs.empty() && _working == 0); });
    if (_done.empty()) return std::nullopt;
    Done done = Pop();
    lock.unlock();
    _changed.notify_all();
    return done;
}

PictureReader::Done PictureReader::Pop() {
    Done done = std::move(_done.front());
    _done.pop_front();
    _waitingTexels -= done.picture.bitmap.pixels.size();
    return done;
}

void PictureReader::Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Once a stop is asked for, the wait returns its condition at once, so jobs are still run
    // until none is left or the results are full.
    while (_changed.wait(lock, stop, [this] { return !_jobs.empty() && !IsFull(); })) {
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        ++_working;
        lock.unlock();
        Done done{job.id};
        try {
            done.picture = job.work();
        } catch (...) {
            done.error = std::current_exception();
        }
        lock.lock();
        --_working;
        // A work that threw left the bitmap empty, so it adds no texels, but its error is queued
        // like a result.
        _waitingTexels += done.picture.bitmap.pixels.size();
        _done.push_back(std::move(done));
        _changed.notify_all();
    }
    lock.unlock();
    _onThreadEnd();
}

}  // namespace Quillmere
