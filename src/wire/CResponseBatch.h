#pragma once

#include "bwtool/TVector.h"
#include "quillmark/QmkRef.h"
#include "wire/AFixObject.h"

namespace quillmark {

/// Several received messages in one, "U54.Batch". Members that cannot be read are left out.
class CResponseBatch final : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::BATCH_RESPONSE; }
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;

    const bwtool::TVector<QmkRef<AFixObject>>& getMembers() const { return members_; }

private:
    bwtool::TVector<QmkRef<AFixObject>> members_;
};

}  // namespace quillmark
