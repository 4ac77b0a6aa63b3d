#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// Holds one reference to a counted object and releases it when it goes out of scope.
///
///     auto factory = qmkAdopt(session->getRequestFactory());  // a result already carries a reference
///     kept_ = qmkShare(row);                                  // a callback's argument is only lent
template <class T>
class QmkRef {
public:
    QmkRef() noexcept = default;
    QmkRef(std::nullptr_t) noexcept {}
    QmkRef(const QmkRef& other) noexcept : QmkRef(share(other.object_)) {}
    QmkRef(QmkRef&& other) noexcept : object_(other.detach()) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    QmkRef(QmkRef<Derived> other) noexcept : object_(other.detach()) {}

    ~QmkRef() { reset(); }

    QmkRef& operator=(QmkRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over a reference that the caller owns. `object` may be null.
    static QmkRef adopt(T* object) noexcept {
        QmkRef holder;
        holder.object_ = object;
        return holder;
    }

    /// Takes a reference of its own. `object` may be null.
    static QmkRef share(T* object) noexcept {
        if (object) object->addRef();
        return adopt(object);
    }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    /// Releases the object now.
    void reset() noexcept {
        if (T* object = detach()) object->release();
    }

    /// Hands the reference to the caller and leaves this holder empty.
    [[nodiscard]] T* detach() noexcept { return std::exchange(object_, nullptr); }

    /// Empties this holder so that an out parameter can fill it: `table->findRow(id, row.out())`.
    T*& out() noexcept {
        reset();
        return object_;
    }

    friend bool operator==(const QmkRef& a, const QmkRef& b) noexcept { return a.object_ == b.object_; }
    friend bool operator!=(const QmkRef& a, const QmkRef& b) noexcept { return a.object_ != b.object_; }

private:
    T* object_ = nullptr;
};

/// Holds what an operation returned.
template <class T>
QmkRef<T> qmkAdopt(T* object) noexcept {
    return QmkRef<T>::adopt(object);
}

/// Keeps an object that was only lent.
template <class T>
QmkRef<T> qmkShare(T* object) noexcept {
    return QmkRef<T>::share(object);
}

/// Makes an object that starts with count 1, such as one built on `TThreadSafeAddRefImpl`.
template <class T, class... Arguments>
QmkRef<T> qmkMake(Arguments&&... arguments) {
    return qmkAdopt(new T(std::forward<Arguments>(arguments)...));
}
