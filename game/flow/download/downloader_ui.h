#pragma once

#include "platform/scene/behaviour.h"

class Label;
class Slider;
enum class Language;

/// The base of the views of a language pack's download, by which the download scene is recognized.
/// It shows a waiting text until the first report comes, and then a bar and the speed.
class DownloaderUI : public Behaviour {
public:
    Ref<Slider> slider;
    Ref<Label> descriptionText;
    Ref<Label> speedText;
    Ref<Label> waitingText;
    /// Holds all but the waiting text.
    Ref<SceneObject> container;

protected:
    /// The speed is in kilobits a second.
    virtual void On_DownloadProgressUpdate(float progress, float speed, Language language);
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
};
