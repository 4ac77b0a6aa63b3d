#pragma once

namespace quillmark::test {

/// Calls an operation of an object whose derived part has not been made yet.
inline void makePureCall() {
    struct Base {
        Base() {
            Base* volatile self = this;  // Hides the mistake from the compiler.
            self->operation();
        }
        virtual ~Base() = default;
        virtual void operation() = 0;
    };
    struct Derived : Base {
        void operation() override {}
    };
    const Derived derived;
}

}  // namespace quillmark::test
