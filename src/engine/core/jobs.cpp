#include "engine/core/jobs.h"

#include "engine/core/log.h"

#include <atomic>
#include <thread>
#include <utility>

namespace engine {

/// Both functions are destroyed on the main thread, and with them whatever they hold.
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
    Job& job = jobs.emplace_back();
    job.owner = owner->Life();
    job.work = std::move(work);
    job.then = std::move(then);
    job.thread = std::jthread([&job](const std::stop_token& stop) {
        job.succeeded = Contain(nullptr, [&] { job.work(stop); });
        job.isDone = true;
    });
}

void JobQueue::Post(Lifetime life, Callback call) {
    const std::scoped_lock lock(postedMutex);
    posted.emplace_back(life, std::move(call));
}

void JobQueue::Deliver() {
    std::list<Job> finished;
    for (auto next = jobs.begin(); next != jobs.end();) {
        const auto job = next++;
        if (waitsForResults || job->isDone) {
            job->thread.join();
            finished.splice(finished.end(), jobs, job);
        }
    }
    std::unique_lock lock(postedMutex);
    auto calls = std::exchange(posted, {});
    lock.unlock();

    for (Job& job : finished) {
        if (job.succeeded && job.then) {
            calls.emplace_back(job.owner, std::move(job.then));
        }
    }
    for (const auto& [life, call] : calls) {
        if (life.IsAlive()) {
            Contain(nullptr, call);
        }
    }
}

void JobQueue::Abandon() {
    for (Job& job : jobs) {
        job.thread.request_stop();
    }
    jobs.clear();
    const std::scoped_lock lock(postedMutex);
    posted.clear();
}

} // namespace engine
