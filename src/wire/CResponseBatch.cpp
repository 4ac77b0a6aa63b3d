#include "wire/CResponseBatch.h"

#include <utility>

#include "wire/FixObjectFactory.h"
#include "wire/GroupReading.h"

namespace quillmark {

bool CResponseBatch::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    const Groups groups(message, tag::kBatchMembers);
    if (nestsTooDeeply(groups, tag::kBatchMembers)) return false;
    for (const auto& group : groups) {
        if (auto member = createFixObject(group)) members_.add(std::move(member));
    }
    return groups.isPresent();
}

}  // namespace quillmark
