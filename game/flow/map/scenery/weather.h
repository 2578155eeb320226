#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"

class Image;

/// A cloud that drifts across its parent, and comes round again. A tap hurries it off.
class MoveCloud final : public Behaviour {
public:
    Ref<Image> image;
    Ref<SceneObject> lightningBolt;

    /// The speed is in UI units a second.
    void InitAndStart(float speed);
    void BeStormy();
    void OnClick();

private:
    void OnUpdate() override;
    void ResetCloud(float maxSize);
    Routine LightningFlash();

    float speed_ = 0;
    float localTimeScale_ = 1;
    bool stormy_ = false;
};

/// Fills its rectangle with clouds, from the child's first star on.
class MapCloudAnimation final : public Behaviour {
public:
    void SetStormClouds();
    /// Draws the lower clouds over the higher ones.
    void SortActiveSkies();

private:
    void OnCreate() override;

    std::vector<Ref<MoveCloud>> activeSkies_;
};

/// Lets it snow on the map in winter, and now and then brings a thunderstorm.
class WeatherHandler final : public Behaviour {
public:
    static inline Ref<WeatherHandler> instance;

    Ref<Image> overlayImage;
    Ref<MapCloudAnimation> clouds;
    Ref<SceneObject> rainEmitter, snowEmitter;

    void SetStormyWeather();
    void ShowThunderFlash(float duration);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    bool isDark_ = false;
};

/// The clouds go under what can be tapped on the map, and the rest of the weather over it.
Ref<MapCloudAnimation> AddClouds(const Ref<SceneObject>& canvas);
/// Snow falls only over its area, the map's snowy island; rain over all of it.
void AddWeather(const Ref<SceneObject>& canvas, Ref<MapCloudAnimation> clouds, Rect snowArea);
