#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

#include "platform/core/object.h"

namespace detail {
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(RefBase other) noexcept;
    ~RefBase();

    /// True while the target exists.
    explicit operator bool() const { return anchor_ && anchor_->object; }

    /// Whether both were made from the same object, be it alive or not.
    friend bool operator==(const RefBase& a, const RefBase& b) { return a.anchor_ == b.anchor_; }

    std::size_t Hash() const { return reinterpret_cast<std::size_t>(anchor_) / sizeof(Anchor); }

protected:
    RefBase(const Object* object, const void* target);

    Object* object() const { return anchor_ ? anchor_->object : nullptr; }
    void* target() const { return *this ? reinterpret_cast<char*>(object()) + offset_ : nullptr; }
    void* LiveTarget(const std::type_info& pointerType) const;

    Anchor* anchor_ = nullptr;
    std::ptrdiff_t offset_ = 0;  // From the Object to the base or interface that is pointed at.
};
}  // namespace detail

/// A weak handle to an Object, or to an interface that an Object implements. It tests false when
/// it is empty or its target is gone, and throws DeadRefError when it is used then.
///
/// Whatever is kept beyond a call is a Ref. T need only be declared to hold or pass one. A static
/// Ref needs no Static: it goes false by itself when the app ends.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
    Ref(U* object) : RefBase(object, static_cast<T*>(object)) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : RefBase(other) {
        if (T* base = other.Get()) *this = Ref(other.object(), base);
    }

    T* operator->() const {
        if (anchor_ && anchor_->object) return static_cast<T*>(target());
        return static_cast<T*>(LiveTarget(typeid(T*)));
    }
    T& operator*() const { return *operator->(); }

    /// The target, or null. For use within the call; never store it.
    T* Get() const { return static_cast<T*>(target()); }

    /// The same object as another class or interface; empty if it is none, or gone.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(object());
        return cast ? Ref<U>(object(), cast) : Ref<U>();
    }

    template <std::derived_from<Object> U>
    bool operator==(U* other) const {
        return *this == RefBase(Ref<U>(other));
    }
    /// Say `!ref`: a Ref whose target is gone is false without being empty.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class>
    friend class Ref;

    Ref(const Object* object, T* target) : RefBase(object, target) {}
};

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return ref.Hash(); }
};
