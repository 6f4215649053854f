#pragma once

#include "engine/core/time.h"
#include "engine/tasks/observable.h"

namespace kelp::legacy::ReactiveCollectionExtensionsEx {

// Calls `signal` once after each burst of changes, at the end of the first frame that brings no further one.
template <class T>
void ObserveAnyChanged(ObservableList<T>& self, const Handle<const Object>& owner, std::function<void()> signal) {
    self.changed.subscribe(owner, [=, latest = std::make_shared<int>(0)] {
        const auto signalUnlessOvertaken = [=, change = ++*latest] {
            if (change == *latest)
                signal();
        };
        callAfter(owner, frameSeconds, [=] { callAtEndOfFrame(owner, signalUnlessOvertaken); });
    });
}

} // namespace kelp::legacy::ReactiveCollectionExtensionsEx
