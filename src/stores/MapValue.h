#pragma once

#include <memory>

#include "quillmark/QmkRef.h"

namespace quillmark {

/// What `TObservableHashMap` does with each kind of value. It stores a `Pointer`; `Found` is what a lookup
/// gives.
template <class Value>
struct MapValue;

/// A counted object: the map holds one reference, and a lookup adds one for the caller.
template <class T>
struct MapValue<QmkRef<T>> {
    using Pointer = T*;
    using Found = QmkRef<T>;
    static Pointer peek(const QmkRef<T>& value) { return value.get(); }
    static Pointer takeOver(QmkRef<T>& value) { return value.detach(); }
    static Found handOut(Pointer stored) { return qmkShare(stored); }
    static void destroy(Pointer stored) { stored->release(); }
};

/// An owned object. A lookup gives a plain pointer, so such values are never replaced or erased.
template <class T>
struct MapValue<std::unique_ptr<T>> {
    using Pointer = T*;
    using Found = T*;
    static Pointer peek(const std::unique_ptr<T>& value) { return value.get(); }
    static Pointer takeOver(std::unique_ptr<T>& value) { return value.release(); }
    static Found handOut(Pointer stored) { return stored; }
    static void destroy(Pointer stored) { delete stored; }
};

/// Something that outlives the map.
template <class T>
struct MapValue<T*> {
    using Pointer = T*;
    using Found = T*;
    static Pointer peek(T* value) { return value; }
    static Pointer takeOver(T* value) { return value; }
    static Found handOut(Pointer stored) { return stored; }
    static void destroy(Pointer /*stored*/) {}
};

}  // namespace quillmark
