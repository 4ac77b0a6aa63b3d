#pragma once

namespace quillmark::test {

/// How many references `object` has.
template <class Counted>
int referencesOf(Counted& object) {
    object.addRef();
    return object.release();
}

}  // namespace quillmark::test
