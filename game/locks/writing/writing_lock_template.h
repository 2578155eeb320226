#pragma once

#include "platform/core/ref.h"

class SceneObject;

namespace Tamrion::WritingLock {

inline constexpr const char* writingLockPath = "Prefabs/WritingLock";

/// A writing lock in the middle of its parent, with its Controller on the root.
void BuildWritingLock(Ref<SceneObject> root);

}  // namespace Tamrion::WritingLock
