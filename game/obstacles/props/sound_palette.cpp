/*
 * Moves a palette between JSON and memory, with sounds written as the names of their enum values.
 * `Read` loads the text and fills a new palette from it, for which `Describe` pairs the keys with
 * the fields. The type of a field picks the `Slot` overload, one for lists and one for a single
 * optional sound. Both overloads turn sounds into names, hand these to the `JsonFields`, and when
 * it is reading turn the names back through `Parse`, so that one description serves both
 * directions.
 */
#include "game/obstacles/props/sound_palette.h"

#include <string>

#include "platform/core/enum_names.h"
#include "platform/storage/json.h"

namespace {

/// A sound by its name in `Sounds`, which the ends of its blocks are not.
Sounds Parse(const JsonFields& f, std::string_view slot, const std::string& name) {
    // Letter case counts: `Game_CannonShot` is found, but `game_cannonshot` is not.
    const auto sound = ParseEnum<Sounds>(name, LetterCase::Match);
    // A name with the prefix `COUNT_` may well parse, since such markers are values of the enum
    // too, so it has to be refused by its text.
    if (!sound || name.starts_with("COUNT_"))
        f.Fail(slot, "\"" + name + "\" is no sound of the game");
    // This relies on `Fail` not returning, for an empty optional must not be dereferenced.
    return *sound;
}

// Goes through a list of names, because the JSON holds text and not enum numbers. Values can thus
// be reordered in `Sounds` without changing the data, but renaming one breaks the files that use
// it.
void Slot(JsonFields& f, std::string_view name, std::vector<Sounds>& sounds) {
    std::vector<std::string> names;
    // The names are filled in before the call below, which needs them when writing and may replace
    // them when reading.
    for (const Sounds sound : sounds) names.push_back(EnumName(sound));
    f(name, names);
    // When writing, the list is left as it was.
    if (!f.isReading()) return;
    // What was read replaces the old list and is not added to it. Order and duplicates are kept,
    // so a name given twice takes two places in the list.
    sounds.clear();
    for (const std::string& each : names) sounds.push_back(Parse(f, name, each));
}

// The same round trip for a slot of at most one sound, where an empty optional string stands for
// no sound.
void Slot(JsonFields& f, std::string_view name, std::optional<Sounds>& sound) {
    std::optional<std::string> text;
    if (sound) text = EnumName(*sound);
    f(name, text);
    // No text on reading clears the slot, even if it held a sound before. A text that is there
    // must name a sound, or `Parse` fails.
    if (f.isReading()) sound = text ? std::optional(Parse(f, name, *text)) : std::nullopt;
}

}  // namespace

// Makes a new palette at each call and keeps none, so a caller that wants to share one must hold
// on to the pointer.
std::shared_ptr<SoundPalette> SoundPalette::Read() {
    const auto text = Resources::LoadText(resourceName);
    // A null pointer means only that there was no text to load; bad content is reported by failing
    // instead.
    if (!text) return nullptr;
    auto palette = std::make_shared<SoundPalette>();
    // Because unknown keys are rejected, a slot has to be listed in `Describe` before the file may
    // use it.
    ReadJsonInto(*text, *palette, {.rejectUnknown = true});
    return palette;
}

// Each key is spelled like its field. A new field needs a line here, or it is neither read nor
// written; a changed key no longer fits the existing data.
void SoundPalette::Describe(JsonFields& f) {
    Slot(f, "farts", farts);
    Slot(f, "pops", pops);
    Slot(f, "slurpingNoises", slurpingNoises);
    Slot(f, "chewingNoises", chewingNoises);
    Slot(f, "coinSnds", coinSnds);
    Slot(f, "verozeroTabChange", verozeroTabChange);
    // This field is an optional and not a list, so the other overload takes it, and its JSON value
    // is one name.
    Slot(f, "openCage", openCage);
    Slot(f, "closeCage", closeCage);
    Slot(f, "slideLock", slideLock);
    Slot(f, "letterLockMagicLoop", letterLockMagicLoop);
    Slot(f, "padlockUnlock", padlockUnlock);
    Slot(f, "padlockKeyPickup", padlockKeyPickup);
    Slot(f, "padlockKeyInsert", padlockKeyInsert);
    Slot(f, "padlockKeyBreak", padlockKeyBreak);
    Slot(f, "chainRattle", chainRattle);
    Slot(f, "puzzleButtonShake", puzzleButtonShake);
    Slot(f, "openTreasureChest", openTreasureChest);
    Slot(f, "achievementUnlocked", achievementUnlocked);
    Slot(f, "cardFirstFlip", cardFirstFlip);
    Slot(f, "cardHop", cardHop);
    Slot(f, "cardPickup", cardPickup);
    Slot(f, "cardReturn", cardReturn);
    Slot(f, "cardSlamDown", cardSlamDown);
    Slot(f, "cardTableOpen", cardTableOpen);
    Slot(f, "cardTableSoftKnock", cardTableSoftKnock);
    Slot(f, "cardTableHardKnock", cardTableHardKnock);
    Slot(f, "spinnerLockIncorrect", spinnerLockIncorrect);
    Slot(f, "spinnerLockKeyUnwrap", spinnerLockKeyUnwrap);
    Slot(f, "bubbleCombine", bubbleCombine);
    Slot(f, "bubblePop", bubblePop);
    Slot(f, "bubbleSeparate", bubbleSeparate);
    Slot(f, "bubbleTap", bubbleTap);
    Slot(f, "babyPlantTap", babyPlantTap);
    Slot(f, "babyPlantStretch", babyPlantStretch);
    Slot(f, "babyPlantAirSnap", babyPlantAirSnap);
    Slot(f, "babyPlantVerozeroEat", babyPlantVerozeroEat);
    Slot(f, "babyPlantVerozeroSpit", babyPlantVerozeroSpit);
    Slot(f, "regularPlantTap", regularPlantTap);
    Slot(f, "regularPlantStretch", regularPlantStretch);
    Slot(f, "regularPlantAirSnap", regularPlantAirSnap);
    Slot(f, "regularPlantVerozeroEat", regularPlantVerozeroEat);
    Slot(f, "regularPlantVerozeroSpit", regularPlantVerozeroSpit);
    Slot(f, "regularPlantSnore", regularPlantSnore);
    Slot(f, "bossPlantTap", bossPlantTap);
    Slot(f, "bossPlantStretch", bossPlantStretch);
    Slot(f, "bossPlantAirSnap", bossPlantAirSnap);
    Slot(f, "bossPlantVerozeroEat", bossPlantVerozeroEat);
    Slot(f, "bossPlantVerozeroSpit", bossPlantVerozeroSpit);
    Slot(f, "spiderCrash", spiderCrash);
    Slot(f, "spiderGrabWord", spiderGrabWord);
    Slot(f, "spiderHide", spiderHide);
    Slot(f, "spiderPull", spiderPull);
    Slot(f, "spiderRelease", spiderRelease);
    Slot(f, "spiderTap", spiderTap);
    Slot(f, "spiderUnhide", spiderUnhide);
    Slot(f, "smallSplashSounds", smallSplashSounds);
    Slot(f, "normalSplashSounds", normalSplashSounds);
    Slot(f, "throwSounds", throwSounds);
    Slot(f, "ceramicImpact", ceramicImpact);
    Slot(f, "metalImpact", metalImpact);
    Slot(f, "woodImpact", woodImpact);
    Slot(f, "cameraShutter", cameraShutter);
    Slot(f, "rewardSounds", rewardSounds);
    Slot(f, "cashRegister", cashRegister);
    Slot(f, "errorSounds", errorSounds);
    Slot(f, "foppPopSound", foppPopSound);
    Slot(f, "unboxSound", unboxSound);
    Slot(f, "halloweenUnwrapPresent", halloweenUnwrapPresent);
    Slot(f, "winterUnwrapPresent", winterUnwrapPresent);
    Slot(f, "easterUnwrapPresent", easterUnwrapPresent);
    Slot(f, "summerUnwrapPresent", summerUnwrapPresent);
    // This key and `strawPullInSFX` two lines below differ only in letter case, yet they are two
    // slots: this one is a list, the other a single sound.
    Slot(f, "strawPullInSfx", strawPullInSfx);
    Slot(f, "strawPopOutSFX", strawPopOutSFX);
    Slot(f, "strawPullInSFX", strawPullInSFX);
    Slot(f, "swipeUiElement", swipeUiElement);
    Slot(f, "tapGrassPool", tapGrassPool);
    Slot(f, "tapSandPool", tapSandPool);
    Slot(f, "tapSnowPool", tapSnowPool);
    Slot(f, "tapWaterPool", tapWaterPool);
    Slot(f, "bookClose", bookClose);
    Slot(f, "bookOpen", bookOpen);
    Slot(f, "bookTurnPage", bookTurnPage);
    Slot(f, "lettersFallLevel", lettersFallLevel);
    Slot(f, "lettersFallJigsaw", lettersFallJigsaw);
    Slot(f, "letterPlaceJigsaw", letterPlaceJigsaw);
    Slot(f, "hiddenWordResponses", hiddenWordResponses);
    Slot(f, "wordCompleteSparkle", wordCompleteSparkle);
    Slot(f, "wordGiveStar", wordGiveStar);
    Slot(f, "openMap", openMap);
    Slot(f, "tapTrollInMapJingle", tapTrollInMapJingle);
    Slot(f, "tapCloud", tapCloud);
    Slot(f, "levelPopIn", levelPopIn);
    Slot(f, "levelPopOut", levelPopOut);
    Slot(f, "levelSelect", levelSelect);
    Slot(f, "thunder", thunder);
    Slot(f, "cheers", cheers);
}
