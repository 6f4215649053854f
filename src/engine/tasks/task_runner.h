#pragma once

#include "engine/tasks/task.h"

#include <vector>

namespace kelp {

// Owns the running tasks and resumes those whose wait is over, in the order in which they were started.
class TaskRunner {
public:
    TaskHandle start(Handle<const Object> owner, Task task);
    void resumeDue(bool isEndOfFrame);

private:
    static void resume(detail::RunningTask& task);

    std::vector<std::shared_ptr<detail::RunningTask>> tasks_;
};

} // namespace kelp
