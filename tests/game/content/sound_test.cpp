/*
 * Plays sounds, narration and ambiences through the audio managers under simulated time and checks
 * what can be heard afterwards. The fixture starts a child profile in one language, then opens a
 * scene with the content managers, which the tests reach through static calls or an instance. A
 * test sets something off, steps the clock with RunFor, and reads either the sources still playing
 * on a channel or the history of played clips. Channel volumes end with a scene while a fading
 * ambience carries over it, so the number of scene changes in a test matters.
 */
#include "game/content/ambience/ambience_manager.h"
#include "game/content/ambience/load_ambience.h"
#include "game/content/ambience/local_ambience.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/sound_object.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/narration/asset_bundle_sound_loader.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/flow/content_managers.h"
#include "game/foundation/config/globals.h"
#include "game/level/verozero/sfx.h"
#include "game/level/words/word_manager.h"
#include "game/save/profile.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "platform/audio/audio_output.h"
#include "platform/core/enum_names.h"
#include "platform/core/time.h"
#include "platform/storage/json.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"

namespace {

using Audio::AudioChannels;
using Audio::AudioManager;
using testing::ElementsAre;
namespace Narrator = Audio::AssetBundleSounds::Narrator;
namespace Loader = Audio::AssetBundleSoundLoader;

class SoundTest : public AppTest {
protected:
    SoundTest() { Enter(Language::US_English); }

    // Can be called again within a test to change child and language. The child is started before
    // the scene opens, and a second passes before the test goes on.
    void Enter(Language language) {
        child = StartChild(language);
        NextScene();
        RunFor(1);
    }
    // Keeps the current child and replaces just the scene, which shows what outlives a scene
    // change.
    void NextScene() {
        OpenScene([] { AddContentManagers(); });
    }

    /// The volume of each clip that is playing on a channel.
    static std::multimap<std::string, float> Heard(
        AudioChannels channel = AudioChannels::Ambience) {
        // A multimap sorts by clip name and keeps duplicates, so expected lists stand in
        // alphabetical order and eight copies of one clip count as eight.
        std::multimap<std::string, float> heard;
        for (const auto& player : AudioManager::GetChannel(channel).sources()) {
            if (player->isPlaying()) heard.emplace(player->clip()->name(), player->volume());
        }
        return heard;
    }

    std::shared_ptr<Profile> child;
};

auto Bed(std::string name, float volume) {
    return testing::Pair(std::move(name), testing::FloatNear(volume, 0.05f));
}

TEST_F(SoundTest, EveryIdHasAClipAndASeparatorIsSilent) {
    for (const Sounds sound : EnumValues<Sounds>()) {
        const std::string name = EnumName(sound);
        const auto player = AudioClipManager::Play(sound);
        // Play returns a player even for a separator, whose name starts with COUNT; that player
        // just isn't playing.
        EXPECT_EQ(player->isPlaying(), !name.starts_with("COUNT")) << name;
    }
}

TEST_F(SoundTest, ANarratorLineCutsTheLastWhileEightEffectsGoOn) {
    const auto jingle = AudioClip::Load("Sounds/Jingle");
    for (int i = 0; i < 8; i++) AudioManager::Play(jingle);
    AudioManager::Play(Narrator::Words::Find("ball"), AudioChannels::Narrator);
    // Asked for as "Bed" but heard as "bed", so the lookup does not depend on the capital letter.
    AudioManager::Play(Narrator::Words::Find("Bed"), AudioChannels::Narrator);
    EXPECT_THAT(Heard(AudioChannels::Narrator), ElementsAre(testing::Key("bed")));
    EXPECT_EQ(Heard(AudioChannels::Default).size(), 8u);

    const auto& players = AudioManager::GetChannel(AudioChannels::Default).sources();
    // With eight sources busy, a ninth play takes over the first source and a tenth the second, so
    // the one that started earliest gives way first.
    EXPECT_EQ(AudioManager::Play(jingle), players[0]);
    EXPECT_EQ(AudioManager::Play(jingle), players[1]);
}

TEST_F(SoundTest, UniqueSoundsAndCoolDownsHoldBackASecondPlay) {
    const auto sound = std::make_shared<SoundObject>();
    sound->clips = {AudioClip::Load("Sounds/Jingle")};
    const auto starts = [&] {
        // A play that is held back still returns a player, so the outcome is read from isPlaying
        // and not from a null check.
        return AudioManager::Play(Ref<Audio::AudioObjectBase>(sound))->isPlaying();
    };
    sound->cooldown = 0.2f;
    EXPECT_TRUE(starts());
    EXPECT_FALSE(starts());
    RunFor(0.25);
    EXPECT_TRUE(starts());
    RunFor(0.25);
    // The last start is 0.25 s ago, beyond the cooldown of 0.2 s, so this refusal comes from
    // uniqueness alone. It needs the jingle to last longer than 0.25 s.
    sound->isUnique = true;
    EXPECT_FALSE(starts());
}

TEST_F(SoundTest, ChannelVolumesMultiplyAndEndWithTheScene) {
    AudioManager::GetChannel(AudioChannels::Verozero).SetVolume(0.5f);
    AudioManager::GetChannel(AudioChannels::Verozero).SetReduction(0.9f);
    const auto play = [] {
        const auto player =
            AudioManager::Play(AudioClip::Load("Sounds/Pop"), AudioChannels::Verozero);
        return player->SetVolume(0.4f)->GetAudioSource()->volume();
    };
    // The clip's own 0.4 is multiplied by the channel's 0.5 and by what the reduction leaves, 1 -
    // 0.9: 0.4 * 0.5 * 0.1 = 0.02.
    EXPECT_NEAR(play(), 0.02f, 1e-6);
    // A new scene drops both the channel volume and the reduction, which leaves the clip's own
    // 0.4.
    NextScene();
    EXPECT_FLOAT_EQ(play(), 0.4f);
}

TEST_F(SoundTest, ButtonsTapUnlessTheyAreSilent) {
    const auto button = AddTextButton(CreateCanvas("Canvas"), "Go", {}, {.text = "Go"});
    Tap(button);
    button->silent = true;
    Tap(button);
    // Two taps but one clip: the history holds just the tap made before the button was silenced.
    EXPECT_THAT(AudioOutput::playedClips(), ElementsAre("ButtonTap"));
}

TEST_F(SoundTest, TwoChildrenInOneRunEachGetTheirOwnLanguage) {
    // Collects the texts of both languages. An insert fails on a duplicate, so a Norwegian run
    // that still got English texts would be noticed.
    std::set<std::string> seen;
    for (const Language language : {Language::US_English, Language::Norwegian}) {
        Enter(language);
        const std::string bed = LocalizationManager::GetFurnitureTranslation("Bed.Noun");
        EXPECT_TRUE(seen.insert(bed).second);
        EXPECT_TRUE(seen.insert(LocalizationManager::GetTranslation("Generic.Alert.Retry")).second);
        // The translated noun itself is the key to the narrator's recording, so text and sound
        // must belong to the same language.
        EXPECT_TRUE(Narrator::Words::TryFind(bed));
        for (const auto& word : BookWordManager::GetAllBookWords(language)) {
            EXPECT_TRUE(Narrator::Words::TryFind(word->word)) << word->word;
        }
        for (const std::string& word : WordManager::GetAllWordsList()) {
            EXPECT_TRUE(Narrator::Words::TryFind(word)) << word;
        }
    }
    // The loop ends in Norwegian, so the English word must no longer be found.
    EXPECT_FALSE(Narrator::Words::TryFind("balloon"));
}

TEST_F(SoundTest, EveryScenesPreloadFindsItsFoldersInBothPacks) {
    using enum ActorIndex;
    for (const Language language : {Language::US_English, Language::Norwegian}) {
        Enter(language);
        std::vector cast{dora, zade, vuro, zivu, zedor};
        // These four actors are added for Norwegian only; the English run does without them.
        if (language == Language::Norwegian) cast.insert(cast.end(), {zevo, zavo, zuru, dizo});
        // "nosuchword" and "?" check that words without a recording do not stop the preload.
        Loader::PreloadLevel(cast, {"nosuchword", "?"}, {"a"}, {"s"});
        Loader::PreloadBook();
        Loader::LoadCardTable();
        EXPECT_GT(Narrator::Letters::Consonants::varied["s"].GetNumberOfLoadedClips(), 0);
        for (const ActorIndex actor : cast) {
            Narrator::HouseSentences::Load(actor);
            EXPECT_TRUE(Narrator::Book::Stickers::GetByActor(actor).Get()) << EnumName(actor);
            EXPECT_TRUE(Narrator::Instructions::LevelGoals.GetByBody(actor).Get())
                << EnumName(actor);
        }
        // Unloading must release what PreloadLevel brought in, here the varied clips for "s" that
        // were counted above.
        Loader::UnloadLevel();
        EXPECT_FALSE(Narrator::Letters::Consonants::varied["s"].isLoaded());
    }
}

TEST_F(SoundTest, AMapWordThatTheBookLacksIsSkipped) {
    const auto word = BookWordManager::GetAllBookWords(child->language).front();
    // The first entry points to a word that is not in the book. It must be left out without
    // costing the valid one after it.
    child->map.wordsOnMap = {std::make_shared<MapWord>(MapWord{.bookWordGUID = "gone"}),
                             std::make_shared<MapWord>(MapWord{.bookWordGUID = word->guid})};
    EXPECT_THAT(Loader::GetOceanWords(), ElementsAre(word->word));
}

TEST_F(SoundTest, AmbiencesCrossFadeInRealTimeAlsoFromSceneToScene) {
    // With the time scale at zero, scaled time stands still, so any fade that moves on from here
    // runs in real time.
    Time::SetTimeScale(0);
    AmbienceManager::instance->SetAmbience(Ambience::Summer);
    RunFor(1.1);
    NextScene();
    AmbienceManager::instance->SetAmbience(Ambience::Map);
    // Halfway through a fade of one second both beds stand at half of 0.9, hence 0.45 each. Summer
    // was started in the previous scene and fades out in this one.
    RunFor(0.5);
    EXPECT_THAT(Heard(), ElementsAre(Bed("Map", 0.45f), Bed("Summer", 0.45f)));
    // Long after the fade Summer has stopped altogether, while Map still plays.
    RunFor(30);
    EXPECT_THAT(Heard(), ElementsAre(Bed("Map", 0.9f)));

    // The ambience id stays Map, but the season now picks another clip for it. Setting the same id
    // again must therefore still change the bed.
    Globals::currentBuildVariation()->seasonOverride = Season::Winter;
    AmbienceManager::instance->SetAmbience(Ambience::Map);
    RunFor(1.1);
    EXPECT_THAT(Heard(), ElementsAre(Bed("WinterHollyday_Map", 0.9f)));
}

TEST_F(SoundTest, ABedWithoutAVolumeIsToldOfAndPlaysAtFullVolume) {
    const auto setup = ReadJson<LoadAmbience::Setup>(
        R"({"beds": [{"resourcePath": "Sounds/Ambience/Menu"}]})", {.rejectUnknown = true});
    const auto ambience = SceneObject::Create("Bare Ambience")->Add<LoadAmbience>(setup);
    // The expected error is announced before Load, which starts the work that reports it.
    ExpectError("Not all clips have a set Volume");
    ambience->Load();
    RunFor(1.1);
    EXPECT_THAT(Heard(), testing::Contains(Bed("Menu", 1)));
}

TEST_F(SoundTest, QuickChangesLeaveOnlyTheLastAmbience) {
    for (const Ambience ambience : EnumValues<Ambience>()) {
        AmbienceManager::instance->SetAmbience(ambience);
        // Each ambience gets 0.2 s, far less than a fade takes, so the next change comes while
        // earlier beds are still fading.
        RunFor(0.2);
    }
    AmbienceManager::instance->SetTempAmbience(Ambience::Book);
    AmbienceManager::instance->SetTempAmbience(Ambience::Menu);
    // One call ends both temporary ambiences and goes back to the last one set by SetAmbience,
    // which is the last value of the loop above.
    AmbienceManager::instance->EndTempAmbience();
    RunFor(2);
    EXPECT_THAT(Heard(), ElementsAre(Bed("Space", 0.9f)));
}

TEST_F(SoundTest, ASleeperSnoresWhenHisChestSinksUntilTheAmbienceIsUnloaded) {
    Ref<SceneObject> chest;
    OpenScene([&] {
        AddContentManagers();
        chest = SceneObject::Create("Sleeper")->AddChild("Chest", {0, 1});
        BuildSnore(chest->parent(), chest);
    });
    chest->SetLocalPosition(0, 2);
    RunFor(5);
    // Forgets whatever sounded while the chest rose. The five seconds after this, with the chest
    // at rest, must add nothing, so the single snore belongs to the sinking from 2 to 1.
    AudioOutput::ClearHistory();
    RunFor(5);
    chest->SetLocalPosition(0, 1);
    RunFor(2);
    EXPECT_THAT(AudioOutput::playedClips(), ElementsAre("Snore"));
    AmbienceManager::instance->UnloadAmbience();
    RunFor(1.1);
    // Unloading the ambience also switches off the sleeper, checked after the time a fade needs.
    EXPECT_FALSE(chest->activeInHierarchy());
}

}  // namespace
