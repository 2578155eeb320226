/*
 * Gives each object a small counted anchor that it shares with its Refs and that is freed when the
 * last holder lets go. Ending an object clears the anchor's pointer, which turns those Refs false
 * at once, and cancels its destroy token. While a Copying exists, copied objects and copied Refs
 * look up their anchors in its plan, so Refs between copied objects lead to the copies.
 */
#include "platform/core/object.h"

#include "platform/async/cancellation.h"
#include "platform/core/copying.h"
#include "platform/core/error.h"
#include "platform/core/ref.h"
#include "platform/core/static.h"

using detail::Anchor;

namespace {

// Not a Static: an object that outlasts one run of the app must not share an id with a later one.
std::uint64_t lastId = 0;

Static<Object> appLifetime;

Anchor* Retain(Anchor* anchor) {
    if (anchor) ++anchor->users;
    return anchor;
}

void Release(Anchor* anchor) {
    if (anchor && --anchor->users == 0) delete anchor;
}

}  // namespace

Object::Object() : anchor_(new Anchor{this, 1}), id_(++lastId) {}

// Refs that were copied before this object may already hold the planned anchor; they turn true
// once it is filled in here.
Object::Object(const Object& original) : enable_shared_from_this(), id_(++lastId) {
    Anchor* planned = detail::Copying::CopyOf(original.anchor_);
    anchor_ = Retain(planned ? planned : new Anchor);
    anchor_->object = this;
}

Object::~Object() {
    EndLife();
    Release(anchor_);
}

CancellationToken Object::destroyToken() const {
    if (!ending_) {
        ending_ = std::make_unique<CancellationSource>();
        // EndLife may have passed before there was a source to cancel, so a token first asked for
        // after the end starts out cancelled.
        if (!isAlive()) ending_->Cancel();
    }
    return ending_->token();
}

void Object::EndLife() {
    // Cleared before cancelling, so whatever the cancellation runs already finds the object gone.
    anchor_->object = nullptr;
    if (ending_) ending_->Cancel();
}

Object* AppLifetime() {
    return &*appLifetime;
}

namespace detail {

RefBase::RefBase(const Object* object, const void* target) {
    if (!object) return;
    anchor_ = Retain(object->anchor_);
    // An interface that lies 16 bytes past the Object part gives 16, which LiveTarget adds back.
    offset_ = static_cast<const char*>(target) - reinterpret_cast<const char*>(object);
}

RefBase::RefBase(const RefBase& other) : offset_(other.offset_) {
    Anchor* planned = Copying::CopyOf(other.anchor_);
    anchor_ = Retain(planned ? planned : other.anchor_);
}

RefBase::RefBase(RefBase&& other) noexcept
    : anchor_(std::exchange(other.anchor_, nullptr)), offset_(other.offset_) {}

RefBase& RefBase::operator=(RefBase other) noexcept {
    std::swap(anchor_, other.anchor_);
    offset_ = other.offset_;
    return *this;
}

RefBase::~RefBase() {
    Release(anchor_);
}

void* RefBase::LiveTarget(const std::type_info& pointerType) const {
    if (anchor_ && anchor_->object) return reinterpret_cast<char*>(anchor_->object) + offset_;

    std::string name = NameOf(pointerType);
    name.pop_back();  // The pointer's asterisk.
    throw DeadRefError(anchor_ ? "The " + name + " has been destroyed, but is still being used"
                               : "An empty reference to a " + name + " is being used");
}

Copying* Copying::current_ = nullptr;

Copying::Copying() {
    // The destructor does not run for a constructor that throws, so the outer plan stays in force.
    if (current_) throw InvalidOperationError("A copy constructor may not copy a subtree");
    current_ = this;
}

Copying::~Copying() {
    current_ = nullptr;
    for (const auto& [original, copy] : copies_) Release(copy);
}

void Copying::Plan(const Object& original) {
    copies_.emplace(original.anchor_, Retain(new Anchor));
}

Anchor* Copying::CopyOf(Anchor* original) {
    if (!current_) return nullptr;
    const auto found = current_->copies_.find(original);
    return found == current_->copies_.end() ? nullptr : found->second;
}

}  // namespace detail
