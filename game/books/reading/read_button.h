#pragma once

#include "game/books/book_fwd.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

class AudioClip;
class CanvasGroup;
class Image;
namespace Audio {
class AudioPlayer;
}

/// The bubble behind a solved paragraph, with the button that reads it aloud.
class ReadButton final : public Behaviour {
public:
    Event<> ReadButtonClicked, ReadButtonFinished;

    /// White, and black while it reads.
    Ref<Image> bubble;
    Ref<SceneObject> buttonRect;
    Ref<CanvasGroup> canvasGroup;

    bool IsReading() const { return isReading_; }
    void OnClick();
    /// Fades it in or out.
    void SetActive(bool active);
    void StartReading(Ref<AudioClip> clip);
    void StopReading();

private:
    void OnCreate() override;
    Routine Read(Ref<AudioClip> clip);

    bool isReading_ = false;
    RoutineHandle readRoutine_;
    Ref<Audio::AudioPlayer> player_;
    int playId_ = 0;
};
