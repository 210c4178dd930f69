#include "ui/LiveDesigner.h"

#include <QMetaObject>

namespace vorla {

LiveDesigner::LiveDesigner(ResultHandler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

LiveDesigner::~LiveDesigner() {
    current_ = 0;
    // Results posted to this object and not yet delivered go with it.
    for (Worker& w : workers_)
        if (w.thread.joinable()) w.thread.join();
}

void LiveDesigner::JoinFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void LiveDesigner::Start(std::unique_ptr<Project> inputs, int runCase, std::string timeStamp) {
    JoinFinished();
    const int number = ++started_;
    current_ = number;
    auto done = std::make_shared<std::atomic<bool>>(false);
    ++running_;
    // The worker owns everything it reads: the inputs, the run kind, the
    // stamp and a copy of the hook.
    std::shared_ptr<Project> own(std::move(inputs));
    std::function<void(int)> hook = hook_;
    std::thread thread([this, own, runCase, stamp = std::move(timeStamp), number, hook, done] {
        DesignRequest request;
        request.inputs = own.get();
        request.runCase = runCase;
        request.timeStamp = stamp;
        auto result = std::make_shared<DesignResult>();
        try {
            *result = DesignProject(request);
        } catch (const std::exception& e) {  // out of memory and the like
            result->error = e.what();
        }
        if (hook) hook(number);
        // Handed to the main thread; `this` outlives every worker (the
        // destructor joins them), and an event still queued when it goes
        // is dropped with it.
        QMetaObject::invokeMethod(
            this, [this, number, result] { Deliver(number, std::move(*result)); }, Qt::QueuedConnection);
        --running_;
        done->store(true);
    });
    workers_.push_back({std::move(thread), std::move(done)});
}

void LiveDesigner::Supersede() { current_ = 0; }

void LiveDesigner::Deliver(int number, DesignResult&& result) {
    JoinFinished();
    if (number != current_) return;  // superseded: never shown
    current_ = 0;
    if (handler_) handler_(std::move(result));
}

}  // namespace vorla
