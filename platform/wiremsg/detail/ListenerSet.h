#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace wiremsg::detail {

/// Listeners in subscription order. A change makes a new list, so a delivery keeps the one that it began
/// with. The owner guards it, and lets the list that a change returns go only after it has unlocked.
template <class Listener>
class ListenerSet {
public:
    using List = std::vector<std::shared_ptr<Listener>>;
    using Snapshot = std::shared_ptr<const List>;

    bool empty() const { return list_->empty(); }
    Snapshot snapshot() const { return list_; }

    Snapshot add(std::shared_ptr<Listener> listener) {
        List changed = *list_;
        if (listener) changed.push_back(std::move(listener));
        return replace(std::move(changed));
    }

    Snapshot remove(const Listener* listener) {
        List changed = *list_;
        std::erase_if(changed, [listener](const auto& held) { return held.get() == listener; });
        return replace(std::move(changed));
    }

    Snapshot clear() { return replace({}); }

private:
    Snapshot replace(List list) {
        return std::exchange(list_, std::make_shared<const List>(std::move(list)));
    }

    Snapshot list_ = std::make_shared<const List>();
};

}  // namespace wiremsg::detail
