#include "wiremsg/detail/FieldGroup.h"

#include <array>
#include <charconv>
#include <utility>

namespace wiremsg::detail {
namespace {

constexpr std::string_view kMsgTypeTag = "35";

// Room for the usual case, so that building a message does not grow its vectors step by step.
constexpr std::size_t kUsualGroupFields = 2;
constexpr std::size_t kUsualMessageFields = 8;
constexpr std::size_t kUsualListGroups = 12;

// Without an exponent, so that the whole part of any number can be read as an integer.
std::string toFixedText(double value) {
    std::array<char, 512> buffer{};
    char* const end = buffer.data() + buffer.size();
    return {buffer.data(), std::to_chars(buffer.data(), end, value, std::chars_format::fixed).ptr};
}

template <class Number>
Number fromText(const std::string& text) {
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void FieldGroupList::add(const IFieldGroup& group) {
    if (groups_.use_count() != 1) {
        auto own = std::make_shared<std::vector<FieldGroup>>();
        own->reserve(kUsualListGroups);
        if (groups_) *own = *groups_;
        groups_ = std::move(own);
    }
    groups_->push_back(static_cast<const FieldGroup&>(group));
}

const IFieldGroup* FieldGroupList::first() const { return groups_ ? groups_->data() : nullptr; }

const IFieldGroup* FieldGroupList::next(const IFieldGroup* current) const {
    if (!current || current == &groups_->back()) return nullptr;
    return static_cast<const FieldGroup*>(current) + 1;
}

double Field::getDouble() const { return fromText<double>(text); }

Field& FieldGroup::set(std::string_view tag, IFieldValue::Kind kind, std::string_view text) {
    for (Field& field : fields_) {
        if (field.tag == tag) return field = Field(tag, kind, text);
    }
    return fields_.emplace_back(tag, kind, text);
}

void FieldGroup::setString(std::string_view tag, std::string_view text) {
    set(tag, IFieldValue::Kind::Text, text);
}

void FieldGroup::setInt64(std::string_view tag, std::int64_t value) {
    set(tag, IFieldValue::Kind::Integer, std::to_string(value));
}

void FieldGroup::setDouble(std::string_view tag, double value) {
    set(tag, IFieldValue::Kind::Number, toFixedText(value));
}

void FieldGroup::setGroupList(std::string_view tag, const IFieldGroupList& list) {
    FieldGroupList copy = static_cast<const FieldGroupList&>(list);  // `list` may be one of our own fields.
    set(tag, IFieldValue::Kind::GroupList, "").list = std::move(copy);
}

const Field* FieldGroup::getValue(std::string_view tag) const {
    for (const Field& field : fields_) {
        if (field.tag == tag) return &field;
    }
    return nullptr;
}

const char* FieldGroup::getString(std::string_view tag) const {
    const Field* field = getValue(tag);
    return field ? field->getString() : nullptr;
}

std::int64_t FieldGroup::getInt64(std::string_view tag) const {
    const Field* field = getValue(tag);
    return field ? fromText<std::int64_t>(field->text) : 0;
}

double FieldGroup::getDouble(std::string_view tag) const {
    const Field* field = getValue(tag);
    return field ? field->getDouble() : 0;
}

const IFieldGroupList* FieldGroup::getGroupList(std::string_view tag) const {
    const Field* field = getValue(tag);
    return field ? field->getGroupList() : nullptr;
}

const char* FieldGroup::getTag(std::size_t index) const {
    return index < fields_.size() ? fields_[index].tag.c_str() : nullptr;
}

IFieldGroup* MessageFactory::newFieldGroup() const { return new FieldGroup(kUsualGroupFields); }

IFieldGroupList* MessageFactory::newGroupList() const { return new FieldGroupList; }

// Inside one process the connection itself says whose message it is, so the session ID is not carried.
IFieldGroup* MessageFactory::newMessage(std::string_view /*sessionId*/, std::string_view msgType) const {
    auto message = std::make_unique<FieldGroup>(kUsualMessageFields);
    message->setString(kMsgTypeTag, msgType);
    return message.release();
}

}  // namespace wiremsg::detail
