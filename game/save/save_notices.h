#pragma once

#include <optional>

/// What a parent should hear of the children's saves. The save store raises these; the game tells
/// them when it can, each at most once a run, so that nothing repeats at every save, and those
/// that come about together in one message.
enum class SaveNotice {
    Restored,  ///< A damaged save was replaced by its last good copy.
    Lost,      ///< A damaged save had no good copy, and that child begins again.
    /// A listed child who has played here has no save on the device, and begins again.
    NotFound,
    /// The family's list of children was damaged: it lacked a child with a save on the device, who
    /// is listed again by that save.
    ChildListedAgain,
    ChildrenListedAgain,  ///< The same, for several children.
    /// No list of the family's children was found, and a child with a save on the device is listed
    /// by that save.
    ChildListedWithoutList,
    ChildrenListedWithoutList,  ///< The same, for several children.
    /// A save from elsewhere was put in a child's place. The child plays on from it, and the last
    /// good copy of what it replaced is kept aside.
    PutInPlace,
    NotSaved,  ///< Progress cannot be written, for want of room or a writable disk.
};

class SaveNotices final {
public:
    /// Ignored if it has been raised before in this run.
    static void Raise(SaveNotice notice);
    /// The most serious one not yet told. It and the others raised until now are forgotten, and
    /// only those raised later are taken next.
    static std::optional<SaveNotice> Take();
};
