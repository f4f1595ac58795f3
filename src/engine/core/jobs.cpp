#include "engine/core/jobs.h"

#include "engine/core/log.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

/// The thread shares it, so that work left behind can still end. Both functions are destroyed on the main thread,
/// and with them whatever they hold, unless the work was left behind: then it dies with its thread.
struct JobQueue::Job {
    Lifetime owner;
    std::function<void(std::stop_token)> work;
    Callback then;
    bool succeeded = false;
    std::atomic<bool> isDone = false;
    std::jthread thread;
};

JobQueue::JobQueue(bool waits) : waitsForResults(waits) {}

JobQueue::~JobQueue() {
    Abandon();
}

void JobQueue::Run(const Owner* owner, std::function<void(std::stop_token)> work, Callback then) {
    ++sent;
    const std::shared_ptr<Job> job = jobs.emplace_back(std::make_shared<Job>());
    job->owner = owner->Life();
    job->work = std::move(work);
    job->then = std::move(then);
    job->thread = std::jthread([job](const std::stop_token& stop) {
        try {
            job->work(stop);
            job->succeeded = true;
        } catch (...) {
            // A fault of abandoned work has nobody left to tell.
            if (!stop.stop_requested()) {
                Contain(nullptr, [error = std::current_exception()] { std::rethrow_exception(error); });
            }
        }
        job->isDone = true;
    });
}

void JobQueue::Post(Lifetime life, Callback call) {
    const std::scoped_lock lock(postedMutex);
    posted.emplace_back(life, std::move(call));
}

void JobQueue::Deliver() {
    std::list<std::shared_ptr<Job>> finished;
    for (auto next = jobs.begin(); next != jobs.end();) {
        const auto job = next++;
        if (waitsForResults || (*job)->isDone) {
            (*job)->thread.join();
            finished.splice(finished.end(), jobs, job);
        }
    }
    // Swapped, not moved out, so that both lists keep their room and a frame that delivers allocates nothing.
    std::unique_lock lock(postedMutex);
    std::vector<std::pair<Lifetime, Callback>> calls;
    calls.swap(delivering);
    calls.swap(posted);
    lock.unlock();

    for (const std::shared_ptr<Job>& job : finished) {
        if (job->succeeded && job->then) {
            calls.emplace_back(job->owner, std::move(job->then));
        }
    }
    for (const auto& [life, call] : calls) {
        if (life.IsAlive()) {
            Contain(nullptr, call);
        }
    }
    calls.clear();
    delivering.swap(calls);
}

void JobQueue::Abandon() {
    for (const std::shared_ptr<Job>& job : jobs) {
        job->thread.request_stop();
        job->then = {};
    }
    // A run that waits for results waits for all of them, and never looks at the clock, so that it repeats itself.
    if (!waitsForResults) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(ABANDON_SECONDS);
        for (const std::shared_ptr<Job>& job : jobs) {
            while (!job->isDone && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }
    for (const std::shared_ptr<Job>& job : jobs) {
        if (job->isDone || waitsForResults) {
            job->thread.join();
        } else {
            job->thread.detach();
        }
    }
    jobs.clear();
    const std::scoped_lock lock(postedMutex);
    posted.clear();
}

} // namespace engine
