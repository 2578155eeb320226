/*
 * Reads the settings of the effects from a JSON table and finds their clips by name. OnLoaded
 * fills the table, whose keys are the names of the Sounds values, and Get adds an object's takes
 * when it is first asked for. GetClip draws from those takes.
 */
#include "game/content/audio/sound_object.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/json.h"

namespace {

std::vector<Ref<AudioClip>> FindTakes(const std::string& name) {
    std::vector<Ref<AudioClip>> takes;
    const std::string first = "Sounds/" + name;
    // The first take has no number and the others count from 2: Book_TurnPage, Book_TurnPage_2,
    // Book_TurnPage_3. The search stops at the first gap, so a _4 without a _3 is not found.
    for (auto take = AudioClip::Find(first); take;) {
        takes.push_back(take);
        take = AudioClip::Find(fmt::format("{}_{}", first, takes.size() + 1));
    }
    return takes;
}

}  // namespace

float MinMax::Get() const {
    return Random::Range(range[0], range[1]);
}

Ref<AudioClip> SoundObject::GetClip() {
    return clips.empty() ? Ref<AudioClip>() : Random::Pick(clips);
}

void SoundObject::Describe(JsonFields& f) {
    f("pitch", pitch.range);
    f("volume", volume.range);
    f("isUnique", isUnique);
    f("cooldown", cooldown);
}

void SoundObjectCollection::OnLoaded() {
    byName_ = ReadJson<decltype(byName_)>(Resources::LoadText("Audio/SoundObjects").value(),
                                          {.rejectUnknown = true});
}

Ref<SoundObject> SoundObjectCollection::Get(Sounds sound) const {
    const std::string name = EnumName(sound);
    const auto found = byName_.find(name);
    if (found == byName_.end()) {
        Log::Warning("AudioClipManager: Sound is null! {}", name);
        return {};
    }
    // A scene uses few of the sounds, so their files are not opened before they are asked for.
    SoundObject& object = *found->second;
    // If no file is found the list stays empty, so the next request searches again.
    if (object.clips.empty()) object.clips = FindTakes(name);
    return &object;
}
