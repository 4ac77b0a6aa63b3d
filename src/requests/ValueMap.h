#pragma once

#include <boost/container/flat_map.hpp>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "common/RefCounted.h"
#include "quillmark/ValueMap.h"

namespace quillmark {

/// One value of a map. It is kept as the text that goes onto the wire, so that sending converts nothing.
class ValueNode {
public:
    explicit ValueNode(const char* text) : text_(text) {}
    explicit ValueNode(bool value) : text_(value ? "true" : "false") {}
    explicit ValueNode(int value) : text_(intToString(value)) {}
    explicit ValueNode(double value) : text_(doubleToString(value)) {}

    const std::string& toString() const { return text_; }
    /// The integer that the text spells; 0 if it spells none.
    int toInt() const { return parseInt(text_); }

private:
    std::string text_;
};

/// Its maps never form a cycle. It has no lock.
class ValueMap final : public TThreadSafeAddRefImpl<IQmkValueMap> {
public:
    using Children = std::vector<QmkRef<IQmkValueMap>>;

    /// `map` as one of ours; null if it is null or the application's own.
    static const ValueMap* from(const IQmkValueMap* map) { return dynamic_cast<const ValueMap*>(map); }

    void setString(int key, const char* text) override;
    void setDouble(int key, double value) override { values_.insert_or_assign(key, ValueNode(value)); }
    void setInt(int key, int value) override { values_.insert_or_assign(key, ValueNode(value)); }
    void setBoolean(int key, bool value) override { values_.insert_or_assign(key, ValueNode(value)); }

    IQmkValueMap* clone() override;

    void clearChildren() override { children_.clear(); }
    int getChildrenCount() override;
    IQmkValueMap* getChild(int index) override;
    void appendChild(IQmkValueMap* child) override;

    /// Null when the key is not set.
    const ValueNode* find(int key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    /// Empty when the key is not set.
    std::string_view getText(int key) const {
        const ValueNode* value = find(key);
        return value ? std::string_view(value->toString()) : "";
    }

    const Children& getChildren() const { return children_; }

private:
    bool isWithin(const IQmkValueMap& root) const;

    boost::container::flat_map<int, ValueNode> values_;
    Children children_;
};

}  // namespace quillmark
