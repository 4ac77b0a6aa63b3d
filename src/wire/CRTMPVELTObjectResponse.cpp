#include "wire/CRTMPVELTObjectResponse.h"

#include "wire/GroupReading.h"

namespace quillmark {
namespace {

std::unique_ptr<CResponseObjectField> buildField(const char* name, const wiremsg::IFieldValue& value) {
    using Kind = wiremsg::IFieldValue::Kind;
    switch (value.getKind()) {
        case Kind::Text: return std::make_unique<CResponseObjectField>(name, std::string(value.getString()));
        case Kind::Number: return std::make_unique<CResponseObjectField>(name, value.getDouble());
        case Kind::GroupList:
            return std::make_unique<CResponseObjectField>(name, buildResponseObject(*value.getGroupList()));
        default: return nullptr;
    }
}

}  // namespace

// Defined here, where `CResponseObject` is complete.
CResponseObjectField::CResponseObjectField(std::string name, Value value)
    : name_(std::move(name)), value_(std::move(value)) {}

CResponseObjectField::~CResponseObjectField() = default;

std::unique_ptr<CResponseObject> buildResponseObject(const wiremsg::IFieldGroupList& list) {
    auto object = std::make_unique<CResponseObject>();
    for (const auto& group : Groups(&list)) {
        const char* name = group.getString(tag::kName);
        const wiremsg::IFieldValue* value = group.getValue(tag::kValue);
        if (name && value) object->addField(buildField(name, *value));
    }
    return object;
}

bool CRTMPVELTObjectResponse::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    const wiremsg::IFieldGroupList* list = message.getGroupList(tag::kNamedValues);
    if (!list || nestsTooDeeply(Groups(list), tag::kValue)) return false;
    object_ = buildResponseObject(*list);
    return true;
}

}  // namespace quillmark
