#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "bwtool/TVector.h"
#include "wire/AFixObject.h"

namespace quillmark {

class CResponseObject;

/// One named value of a `CResponseObject`.
class CResponseObjectField {
public:
    /// In the order of the alternatives of `Value`.
    enum class Kind { Number = 0, Text = 1, Object = 2 };
    using Value = std::variant<double, std::string, std::unique_ptr<CResponseObject>>;

    CResponseObjectField(std::string name, Value value);
    ~CResponseObjectField();

    const std::string& getName() const { return name_; }
    Kind getKind() const { return static_cast<Kind>(value_.index()); }
    const Value& getValue() const { return value_; }

private:
    std::string name_;
    Value value_;
};

/// A tree of named values. A null field holds the place of a value of an unknown kind.
class CResponseObject {
public:
    void addField(std::unique_ptr<CResponseObjectField> field) { fields_.add(std::move(field)); }
    const bwtool::TPtrVector<CResponseObjectField>& getFields() const { return fields_; }

private:
    bwtool::TPtrVector<CResponseObjectField> fields_;
};

std::unique_ptr<CResponseObject> buildResponseObject(const wiremsg::IFieldGroupList& list);

/// An RTMP reply that carries a tree of values, "ROR".
class CRTMPVELTObjectResponse final : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::OBJECT_RESPONSE; }
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;

    /// Null until a message has been read.
    const CResponseObject* getObject() const { return object_.get(); }

private:
    std::unique_ptr<CResponseObject> object_;
};

}  // namespace quillmark
