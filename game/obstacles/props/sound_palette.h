#pragma once

#include <optional>
#include <vector>

#include "game/content/audio/sounds.h"
#include "platform/scene/resources.h"
#include "platform/storage/json_fwd.h"

/// Which of the game's sounds go with each kind of moment of its levels, map, book and houses, as a
/// sound designer sorts them: a slot is a clip, or a list of clips for a moment that varies. It is
/// the data of `SoundPalette.json`; a slot that the game has no sound for stays empty.
class SoundPalette final : public DataAsset {
public:
    static constexpr const char* resourceName = "SoundPalette";

    std::vector<Sounds> farts, pops, slurpingNoises, chewingNoises, coinSnds, verozeroTabChange,
        closeCage, slideLock, padlockUnlock, padlockKeyPickup, padlockKeyInsert, padlockKeyBreak,
        chainRattle, puzzleButtonShake, achievementUnlocked, cardFirstFlip, cardHop, cardPickup,
        cardReturn, cardSlamDown, cardTableOpen, cardTableSoftKnock, cardTableHardKnock,
        spinnerLockIncorrect, spinnerLockKeyUnwrap, bubbleCombine, bubblePop, bubbleSeparate,
        bubbleTap, babyPlantTap, babyPlantStretch, babyPlantAirSnap, babyPlantVerozeroEat,
        babyPlantVerozeroSpit, regularPlantTap, regularPlantStretch, regularPlantAirSnap,
        regularPlantVerozeroEat, regularPlantVerozeroSpit, regularPlantSnore, bossPlantTap,
        bossPlantStretch, bossPlantAirSnap, bossPlantVerozeroEat, bossPlantVerozeroSpit,
        spiderCrash, spiderGrabWord, spiderHide, spiderPull, spiderRelease, spiderTap, spiderUnhide,
        smallSplashSounds, normalSplashSounds, throwSounds, ceramicImpact, metalImpact, woodImpact,
        rewardSounds, cashRegister, errorSounds, strawPullInSfx, swipeUiElement, tapGrassPool,
        tapSandPool, tapSnowPool, tapWaterPool, bookClose, bookOpen, bookTurnPage, lettersFallLevel,
        lettersFallJigsaw, letterPlaceJigsaw, hiddenWordResponses, wordCompleteSparkle,
        tapTrollInMapJingle, tapCloud, levelPopIn, levelPopOut, levelSelect, thunder, cheers;
    std::optional<Sounds> openCage, letterLockMagicLoop, openTreasureChest, cameraShutter,
        foppPopSound, unboxSound, halloweenUnwrapPresent, winterUnwrapPresent, easterUnwrapPresent,
        summerUnwrapPresent, strawPopOutSFX, strawPullInSFX, wordGiveStar, openMap;

    /// Nothing if the file is missing; a slot or a sound that is not known fails.
    static std::shared_ptr<SoundPalette> Read();
    void Describe(JsonFields& f);
};
