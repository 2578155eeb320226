#define GTEST_HAS_PTHREAD 1  // As the library passes it on the command line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
