// Designs of the form's project on worker threads, for live design: each
// design works on its own copy of the inputs through the design service,
// with no asker (a question ends it), and touches no widget. Its result is
// handed back on the main thread, and only when no newer design was started
// and nothing superseded it since; an older result is dropped unseen. The
// main thread never waits for a design, except when the designer itself is
// destroyed: then it lets the designs still running finish (each takes a few
// milliseconds) and drops their results.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "design/DesignService.h"
#include "model/Project.h"

namespace vorla {

class LiveDesigner : public QObject {
    Q_OBJECT
public:
    // Called on the main thread with the result of the current design.
    using ResultHandler = std::function<void(DesignResult&& result)>;

    explicit LiveDesigner(ResultHandler handler, QObject* parent = nullptr);
    ~LiveDesigner() override;

    // Starts designing `inputs` (the project as typed) on a worker thread;
    // every design started before is superseded.
    void Start(std::unique_ptr<Project> inputs, int runCase, std::string timeStamp);
    // Drops the results of every design started so far.
    void Supersede();
    // Designs started and not yet finished (superseded ones included).
    int Running() const { return running_.load(); }

    // For tests: called on the worker thread with the design's number (1 for
    // the first Start) after it was designed, before its result is handed
    // back; it may block to hold the result back.
    void SetWorkerHook(std::function<void(int number)> hook) { hook_ = std::move(hook); }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void JoinFinished();
    void Deliver(int number, DesignResult&& result);

    ResultHandler handler_;
    std::function<void(int)> hook_;
    int started_ = 0;  // the number of the last design started
    int current_ = 0;  // the number whose result is wanted (0: none)
    std::atomic<int> running_{0};
    std::vector<Worker> workers_;
};

}  // namespace vorla
