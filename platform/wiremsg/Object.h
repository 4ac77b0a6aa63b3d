#pragma once

#include <memory>

// On Windows the module's own code exports what this marks and every user imports it.
#if defined(_WIN32)
#if defined(wiremsg_EXPORTS)
#define WIREMSG_API __declspec(dllexport)
#else
#define WIREMSG_API __declspec(dllimport)
#endif
#else
#define WIREMSG_API __attribute__((visibility("default")))
#endif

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
