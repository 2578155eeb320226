#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/level/hud/keyword_tracker.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_picture.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word.h"
#include "game/level/words/word_manager.h"
#include "game/obstacles/traps/trap_base.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/scenes.h"
#include "platform/text/strings.h"
#include "tests/harness/app_test.h"
#include "tests/harness/level_start.h"

/// Plays "Mossy Hollow". Tests carry things to where they need them, and then use a finger.
class LevelTest : public AppTest {
protected:
    static constexpr const char* levelName = "Mossy Hollow";

    /// Without them everybody is free, and nothing is in the way.
    bool keepObstacles = false;

    LevelTest() {
        Scenes::onLoaded.Subscribe(&listener_, [this] {
            if (keepObstacles) return;
            for (const auto& obstacle : SceneObject::FindAll<TrapBase>())
                obstacle->sceneObject()->DestroyNow();
            if (const auto bubbles = SceneObject::Find("bubbles")) bubbles->DestroyNow();
            while (const auto spider = SceneObject::Find("Spider")) spider->DestroyNow();
            if (const auto chest = SceneObject::Find("Chest")) chest->DestroyNow();
            while (const auto crystal = SceneObject::Find("Crystal")) crystal->DestroyNow();
        });
    }

    void Play(const std::vector<std::string>& keywords) {
        StartLevel(*this, levelName, MissionWith(keywords));
    }

    static Ref<Verozero> Who(const char* key) { return VerozeroPool::GetVerozeroByKey(key); }
    static Vec2 At(const Ref<Component>& thing) { return thing->sceneObject()->position2D(); }

    static Ref<Word> WordReading(const std::string& text) {
        for (const auto& word : SceneObject::FindAll<Word>()) {
            if (word->text == text && word->IsKeyword()) return word;
        }
        return {};
    }

    static std::vector<std::string> BubblesOf(const Ref<Verozero>& verozero) {
        std::vector<std::string> texts;
        for (const auto& bubble : verozero->keywordTracker->bubbles())
            texts.push_back(bubble->text());
        return texts;
    }

    static long TimesHeard(const std::string& clip) {
        return std::ranges::count(AudioOutput::history(), clip, &PlayedSound::clip);
    }

    /// Puts it there, and lets the camera catch up.
    void Carry(const Ref<Verozero>& verozero, Vec2 position) {
        verozero->sceneObject()->SetPosition(position);
        VerozeroPool::instance->SetVerozero(verozero);
        RunFor(2);
    }

    /// Lays a keyword by itself on the cave's roof, with the Verozero to its left.
    Ref<Word> Serve(const std::string& keyword, const Ref<Verozero>& verozero) {
        const Vec2 table{50, -12.8f};
        const auto word = WordReading(keyword);
        for (const auto& other : SceneObject::FindAll<Word>()) {
            if (glm::distance(At(other), table) < 6)
                other->sceneObject()->SetPosition(Vec2(60, -25));
        }
        word->sceneObject()->SetPosition(table);
        Carry(verozero, {45.5f, -12.5f});
        return word;
    }

    /// Holds it with a finger that stays on a point of the world, until something has happened.
    [[nodiscard]] bool Lead(const Ref<Verozero>& verozero, const std::function<Vec2()>& to,
                            const std::function<bool()>& done) {
        FingerDown(verozero->picture->sceneObject()->parent());
        RunFrames();
        const bool happened = RunUntil(
            [&] {
                FingerMove(Target::AtWorldPoint(to()));
                return done();
            },
            5);
        FingerUp();
        RunFrames();
        return happened;
    }

    /// Brings it down on the middle of the keyword, where the vowel is.
    void Eat(const std::string& keyword, const Ref<Verozero>& verozero) {
        const auto word = Serve(keyword, verozero);
        const Vec2 place = At(word);
        const auto before = verozero->GetWordsFound().size();
        ASSERT_TRUE(Lead(
            verozero,
            [&] { return place + Vec2(0, glm::abs(At(verozero).x - place.x) > 0.3f ? 3 : 0); },
            [&] { return verozero->GetWordsFound().size() > before; }));
    }

private:
    Object listener_;
};
