#pragma once

#include <memory>
#include <string>
#include <vector>

#include "wiremsg/FieldGroup.h"

namespace wiremsg::detail {

class FieldGroup;

/// Copies share their groups until one of them is added to, so storing a list in a group copies nothing.
class FieldGroupList final : public IFieldGroupList {
public:
    void add(const IFieldGroup& group) override;
    const IFieldGroup* first() const override;
    const IFieldGroup* next(const IFieldGroup* current) const override;

private:
    std::shared_ptr<std::vector<FieldGroup>> groups_;
};

class Field final : public IFieldValue {
public:
    Field(std::string_view fieldTag, Kind fieldKind, std::string_view fieldText)
        : tag(fieldTag), kind(fieldKind), text(fieldText) {}

    Kind getKind() const override { return kind; }
    const char* getString() const override { return kind == Kind::GroupList ? nullptr : text.c_str(); }
    double getDouble() const override;
    const IFieldGroupList* getGroupList() const override { return kind == Kind::GroupList ? &list : nullptr; }

    std::string tag;
    Kind kind;
    std::string text;  // Numbers too are kept as text, in a form that reads back exactly.
    FieldGroupList list;
};

class FieldGroup final : public IFieldGroup {
public:
    explicit FieldGroup(std::size_t expectedFields) { fields_.reserve(expectedFields); }

    void setString(std::string_view tag, std::string_view text) override;
    void setInt(std::string_view tag, int value) override { setInt64(tag, value); }
    void setInt64(std::string_view tag, std::int64_t value) override;
    void setDouble(std::string_view tag, double value) override;
    void setGroupList(std::string_view tag, const IFieldGroupList& list) override;

    const Field* getValue(std::string_view tag) const override;
    const char* getString(std::string_view tag) const override;
    int getInt(std::string_view tag) const override { return static_cast<int>(getInt64(tag)); }
    std::int64_t getInt64(std::string_view tag) const override;
    double getDouble(std::string_view tag) const override;
    const IFieldGroupList* getGroupList(std::string_view tag) const override;
    const char* getTag(std::size_t index) const override;

private:
    Field& set(std::string_view tag, IFieldValue::Kind kind, std::string_view text);

    std::vector<Field> fields_;
};

class MessageFactory final : public IMessageFactory {
public:
    IFieldGroup* newFieldGroup() const override;
    IFieldGroupList* newGroupList() const override;
    IFieldGroup* newMessage(std::string_view sessionId, std::string_view msgType) const override;
};

}  // namespace wiremsg::detail
