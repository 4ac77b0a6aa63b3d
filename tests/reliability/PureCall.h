#pragma once

namespace quillmark::test {

// Not local to the function below: the optimiser would then know that there is only one override, and call
// it.
struct HalfMade {
    HalfMade() {
        HalfMade* volatile self = this;  // Hides the mistake from the compiler.
        self->operation();
    }
    virtual ~HalfMade() = default;
    virtual void operation() = 0;
};

struct FullyMade : HalfMade {
    void operation() override {}
};

/// Calls an operation of an object whose derived part has not been made yet.
inline void makePureCall() { const FullyMade object; }

}  // namespace quillmark::test
