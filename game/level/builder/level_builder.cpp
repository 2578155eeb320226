#include "game/level/builder/level_builder.h"

#include "platform/core/random.h"
#include "platform/text/unicode.h"

void LevelBuilder::Reseed(int staticSourceIdentifier) const {
    // Two remainders of this always add up within 32 bits.
    constexpr int modulus = 1073741823;
    Random::Seed(seed % modulus + staticSourceIdentifier % modulus);
}

int LevelBuilder::ControlledRandomInt(int staticSourceIdentifier, int min, int max) const {
    Reseed(staticSourceIdentifier);
    return Random::Range(min, max);
}

float LevelBuilder::ControlledRandomFloat(int staticSourceIdentifier, float min, float max) const {
    Reseed(staticSourceIdentifier);
    return Random::Range(min, max);
}

int LevelBuilder::StringToSeed(std::string_view input) {
    return Unicode::SumOfUnits(input);
}

int LevelBuilder::SceneObjectToSeed(const SceneObject& object) {
    const Vec3 position = object.position();
    return object.layer() + StringToSeed(object.name) +
           static_cast<int>(position.x + position.y + position.z) + object.childCount();
}
