#pragma once

#include <string_view>

#include "quillmark/QmkRef.h"
#include "wire/AFixObject.h"

namespace quillmark {

/// The object for a received message; null when its type is unknown or it cannot be read.
QmkRef<AFixObject> createFixObject(const wiremsg::IFieldGroup& message);

/// The ID of the request that `message` belongs to, which lives as long as `message`; empty when it has none.
std::string_view getFixRequestId(const wiremsg::IFieldGroup& message);

}  // namespace quillmark
