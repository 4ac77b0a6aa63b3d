#pragma once

#include <utility>
#include <vector>

#include "common/Index.h"
#include "common/RefCounted.h"
#include "quillmark/SessionStatus.h"
#include "wiremsg/TradingSessionDesc.h"

namespace quillmark {

class CQmkSessionDescriptor final : public TThreadSafeAddRefImpl<IQmkSessionDescriptor> {
public:
    explicit CQmkSessionDescriptor(wiremsg::TradingSessionDesc source) : source_(std::move(source)) {}

    const char* getID() override { return source_.getSubID().c_str(); }
    const char* getName() override { return source_.getName().c_str(); }
    const char* getDescription() override { return source_.getDesc().c_str(); }
    bool requiresPin() override { return source_.pinRequired(); }

private:
    const wiremsg::TradingSessionDesc source_;
};

class CQmkSessionDescriptorCollection final : public TThreadSafeAddRefImpl<IQmkSessionDescriptorCollection> {
public:
    explicit CQmkSessionDescriptorCollection(const std::vector<wiremsg::TradingSessionDesc>& sources) {
        for (const auto& source : sources) descriptors_.push_back(qmkMake<CQmkSessionDescriptor>(source));
    }

    int size() override { return countOf(descriptors_); }
    IQmkSessionDescriptor* get(int index) override { return handOutAt(descriptors_, index); }

private:
    std::vector<QmkRef<CQmkSessionDescriptor>> descriptors_;
};

}  // namespace quillmark
