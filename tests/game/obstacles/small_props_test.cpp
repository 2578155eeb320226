/*
 * Checks the props that need no level, on objects put together by hand. The mimics are parts that
 * copy a target when a manager tells them to, so both have to be wired up before the object is
 * switched on. The sound palette is compared with its own JSON file and with the sounds the game
 * can load, which catches a slot or a name that was changed on one side alone.
 */
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_object_base.h"
#include "game/obstacles/props/mimics.h"
#include "game/obstacles/props/sensors.h"
#include "game/obstacles/props/sound_palette.h"
#include "platform/core/error.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "tests/harness/app_test.h"

namespace {

using SmallProps = AppTest;

/// An object that is switched off while its parts are put together, as a piece's template is.
Ref<SceneObject> Assembling(std::string name) {
    // Switched off at once, so that parts added later do not start up with empty fields. The
    // caller fills them in and then activates the object.
    const auto object = SceneObject::Create(std::move(name));
    object->SetActive(false);
    return object;
}

TEST_F(SmallProps, AManagerHasItsMimicsCopyTheirTargetsInEveryFrame) {
    const auto target = SceneObject::Create("Head");
    target->Add<SpriteRenderer>("creatures/props/toy-head");
    const auto piece = Assembling("Reflection");
    const auto pose = piece->Add<MimicLocalTransform>();
    pose->targetTransform = target;
    const auto picture = piece->Add<MimicSprite>();
    picture->spriteToMimic = target->Get<SpriteRenderer>();
    // Added after the mimic that needs it. The mimic's currentSprite is this renderer once the
    // piece is active.
    piece->Add<SpriteRenderer>();
    // The lists decide which mimics are updated; being on the same object is not enough.
    piece->Add<MimicLocalTransformManager>()->transformMimics = {pose};
    piece->Add<MimicSpriteManager>()->spriteMimics = {picture};
    piece->SetActive(true);
    EXPECT_EQ(picture->currentSprite, piece->Get<SpriteRenderer>());

    target->SetLocalPosition(Vec2(2, 3));
    target->SetLocalScale(1.5f);
    target->SetLocalAngle(30);
    target->Get<SpriteRenderer>()->SetSprite("creatures/props/toy-box");
    RunFrames();
    EXPECT_EQ(piece->localPosition(), target->localPosition());
    EXPECT_EQ(piece->localScale(), target->localScale());
    // Compared with a tolerance, since an angle may pick up rounding on its way through the
    // transform.
    EXPECT_NEAR(piece->localAngle(), 30, 1e-3f);
    EXPECT_EQ(piece->Get<SpriteRenderer>()->sprite(), target->Get<SpriteRenderer>()->sprite());

    target->SetLocalPosition(Vec2(-1, 0));
    RunFrames();
    EXPECT_EQ(piece->localPosition(), target->localPosition()) << "Not once, but every frame";
}

TEST_F(SmallProps, AMimicWithoutItsManagerStaysWhereItIs) {
    const auto target = SceneObject::Create("Target");
    const auto piece = Assembling("Copy");
    const auto pose = piece->Add<MimicLocalTransform>();
    pose->targetTransform = target;
    // The list is left empty on purpose, although a mimic sits on the same object.
    const auto manager = piece->Add<MimicLocalTransformManager>();
    const auto sprites = piece->Add<MimicSpriteManager>();
    piece->SetActive(true);
    EXPECT_FALSE(manager->isEnabled()) << "An empty list switches it off";
    EXPECT_FALSE(sprites->isEnabled());

    target->SetLocalPosition(Vec2(4, 4));
    RunFrames();
    EXPECT_EQ(piece->localPosition(), Vec3(0));
    // A mimic does its copying in this call, which a manager otherwise makes. Called by hand, it
    // works at once and without a frame.
    pose->UpdateTransformMimic();
    EXPECT_EQ(piece->localPosition(), target->localPosition());
}

TEST_F(SmallProps, ATouchAnywhereTellsOfTheFirstOnly) {
    int touches = 0;
    const auto trigger = SceneObject::Create("Anywhere")->Add<TouchAnywhereEvent>();
    trigger->onTouch.Subscribe(trigger->sceneObject(), [&] { touches++; });
    // Frames alone must not count as a touch.
    RunFrames(3);
    EXPECT_EQ(touches, 0);
    Tap(Target(0.9f, 0.1f));
    EXPECT_EQ(touches, 1);
    // The trigger is gone after the first touch, which is why the second tap leaves the count at
    // 1.
    EXPECT_FALSE(SceneObject::FindAny<TouchAnywhereEvent>());
    Tap(Target(0.5f, 0.5f));
    EXPECT_EQ(touches, 1);
}

TEST_F(SmallProps, TheSoundPaletteHasEverySlotAndNamesOnlySoundsThatTheGameHas) {
    const auto palette = Resources::Load<SoundPalette>(SoundPalette::resourceName);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->openCage, Sounds::Game_CageOpen);
    // A slot holds either one sound, as openCage does, or a list, as here.
    EXPECT_THAT(palette->spiderGrabWord, testing::ElementsAre(Sounds::Game_Spider_GrabWord));
    EXPECT_FALSE(palette->openMap) << "The game has no sound of its own for that";

    // Written back, it has the file's slots, and no other: none is read into nothing.
    const auto file = nlohmann::ordered_json::parse(*Resources::LoadText("SoundPalette"));
    const auto written = nlohmann::ordered_json::parse(WriteJson(*palette));
    // The number of slots in the file; a slot added or removed there has to be counted here too.
    ASSERT_EQ(file.size(), 96U);
    // The ordered kind of JSON compares members in sequence, so the palette must write its slots
    // in the file's order.
    EXPECT_EQ(written, file);

    for (const auto& [slot, sounds] : file.items()) {
        for (const auto& name :
             sounds.is_array() ? sounds : nlohmann::ordered_json::array({sounds})) {
            // Null marks a slot that is left silent, like openMap.
            if (name.is_null()) continue;
            const auto sound = ParseEnum<Sounds>(name.get<std::string>(), LetterCase::Match);
            // Asserted, not just expected, because the value is dereferenced below.
            ASSERT_TRUE(sound) << slot;
            const auto object = AudioClipManager::Get(*sound);
            ASSERT_TRUE(object) << slot;
            EXPECT_TRUE(object->GetClip()) << slot << " names a sound without a clip";
        }
    }
}

TEST_F(SmallProps, APaletteWithAnUnknownSlotOrSoundIsRefused) {
    // In the third text the slot exists, so the sound's name is at fault; in the last the list is
    // empty, so it can only be the slot.
    for (const char* text : {R"({"farts": ["Game_Burps"]})", R"({"farts": ["COUNT_BOOK"]})",
                             R"({"openCage": "Nothing"})", R"({"burps": []})"}) {
        // A fresh palette for each text, so that nothing read before an error carries over.
        SoundPalette palette;
        EXPECT_THROW(ReadJsonInto(text, palette, {.rejectUnknown = true}), FormatError) << text;
    }
}

}  // namespace
