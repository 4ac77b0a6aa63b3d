#pragma once

#include <memory>

#define WIREMSG_API __attribute__((visibility("default")))

namespace wiremsg {

/// Anything that the module hands out and `ConnectionManagerEx::freeObject` takes back.
class IObject {
protected:
    friend class ConnectionManagerEx;
    virtual ~IObject() = default;
};

struct WIREMSG_API FreeObject {
    void operator()(IObject* object) const noexcept;
};

/// Frees a session, group or list when it goes out of scope.
template <class T>
using Owned = std::unique_ptr<T, FreeObject>;

}  // namespace wiremsg
