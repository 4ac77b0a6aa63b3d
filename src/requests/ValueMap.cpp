#include "requests/ValueMap.h"

#include <unordered_set>
#include <utility>

#include "common/Index.h"

namespace quillmark {

void ValueMap::setString(int key, const char* text) {
    if (text) {
        values_.insert_or_assign(key, ValueNode(text));
    } else {
        values_.erase(key);
    }
}

IQmkValueMap* ValueMap::clone() {
    auto copy = qmkMake<ValueMap>();
    copy->values_ = values_;
    for (const auto& child : children_) {
        auto childCopy = qmkAdopt(child->clone());
        // A map of the application's own may refuse, and a group must not silently lose one of its orders.
        if (!childCopy) return nullptr;
        copy->children_.push_back(std::move(childCopy));
    }
    return copy.detach();
}

int ValueMap::getChildrenCount() { return countOf(children_); }

IQmkValueMap* ValueMap::getChild(int index) { return handOutAt(children_, index); }

void ValueMap::appendChild(IQmkValueMap* child) {
    if (child && !isWithin(*child)) children_.push_back(qmkShare(child));
}

// A map may hang under many parents, so each is visited only once.
bool ValueMap::isWithin(const IQmkValueMap& root) const {
    std::vector<const IQmkValueMap*> waiting{&root};
    std::unordered_set<const IQmkValueMap*> seen;
    while (!waiting.empty()) {
        const ValueMap* map = from(waiting.back());
        waiting.pop_back();
        if (map == this) return true;
        if (!map) continue;
        for (const auto& child : map->children_) {
            if (seen.insert(child.get()).second) waiting.push_back(child.get());
        }
    }
    return false;
}

}  // namespace quillmark
