#pragma once

#include <cstdint>
#include <memory>

class CancellationSource;
class CancellationToken;
class Object;

namespace detail {
/// What every Ref to one object shares. It outlives the object, to tell them that it is gone.
struct Anchor {
    Object* object = nullptr;
    std::uint32_t users = 0;
};
class RefBase;
class Copying;
}  // namespace detail

/// Anything with an identity and an end: a Ref can point at it, and it can own subscriptions,
/// tweens and delayed calls, which end with it.
///
/// Scene objects and components end when they are destroyed. Any other class derives from Object
/// directly and ends with its destructor. One that has member coroutines is made with
/// std::make_shared, so that they can keep it in memory.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    /// A copy is another object, with an identity of its own.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destroyed. Only a task that has outlived its object can see that.
    bool isAlive() const { return anchor_->object != nullptr; }

    /// Unique within the process; later objects have higher ids.
    std::uint64_t id() const { return id_; }

    /// Cancelled when this object ends.
    CancellationToken destroyToken() const;

protected:
    /// Turns every Ref to this object false.
    void EndLife();

private:
    friend class detail::RefBase;
    friend class detail::Copying;

    detail::Anchor* anchor_;
    std::uint64_t id_;
    mutable std::unique_ptr<CancellationSource> ending_;
};

/// A share in an object that was made with std::make_shared: `Shared(this)`.
template <class T>
std::shared_ptr<T> Shared(T* object) {
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

/// The owner for a subscription or delayed call that is to last until the app ends.
Object* AppLifetime();
