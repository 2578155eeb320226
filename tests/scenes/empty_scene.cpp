/*
 * Offers a scene called Empty, with nothing built in it.
 */
#include "tests/harness/test_scene.h"

namespace {

const TestScene empty("Empty", [] {});

}  // namespace
