/*
 * Plays clips and streams through OpenAL and keeps track of the voices in use. Start decodes a
 * clip into a buffer, or reuses the one kept from before, finds room among the voices, then sets
 * up a source and plays it. A stream begins as an empty source, which Queue feeds and clears of
 * what was heard. Clip buffers belong to `decoded_` and are deleted only when no voice holds them,
 * while a stream's buffers go with the stream. Finished clip voices are not removed as they end,
 * but swept out when room, memory or an unload calls for it.
 */
#include "platform/audio/sound_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>

#include "platform/audio/audio_clip.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/runtime/application.h"

namespace detail {
namespace {

// Streams count toward this limit too, but only Start enforces it.
constexpr std::size_t maximumVoices = 64;
/// Some 45 seconds of sound. More is decoded while it is being heard.
constexpr std::size_t decodedBudget = std::size_t{4} << 20;
constexpr int loopbackRate = 44100;

// OpenAL's low-pass is set by its gain at 5 kHz. This is what a second-order filter has left there.
constexpr float lowPassCutoff = 1000;
// (1000 / 5000) squared is 0.04, about 28 dB down, as a slope of 12 dB an octave gives.
constexpr float lowPassGain = (lowPassCutoff / 5000) * (lowPassCutoff / 5000);

/// The order in which OpenAL tries the ways of reaching the speakers, unless the user names their
/// own. Its first would be a studio sound server that a family's computer seldom runs: trying it
/// loads a client library that links a database library, megabytes that then stay for nothing. The
/// desktop's servers come first, and the trailing comma keeps every other way as a last resort.
constexpr const char* soundServers = "pulse,alsa,";

// Set before main(), while no other thread can be reading the environment.
[[maybe_unused]] const int serversOrdered = setenv("ALSOFT_DRIVERS", soundServers, 0);

// `tried` is kept apart from the device so that a failed opening is remembered and not repeated at
// each sound.
struct State {
    bool tried = false;
    std::unique_ptr<SoundDevice> device;
};
Static<State> state;

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// Kept at sixteen bits a sample, which ears cannot tell from more, and half the memory of floats.
/// Gives the buffer and its bytes.
std::pair<ALuint, std::size_t> MakeBuffer(const Samples& samples) {
    std::vector<std::int16_t> values(samples.values.size());
    // Clamping comes first, as a value beyond full scale would not fit sixteen bits. 1 becomes
    // 32767, -1 becomes -32767 and 0.5 becomes 16384.
    std::ranges::transform(samples.values, values.begin(), [](float value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.f, 1.f) * 32767));
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 values.data(), static_cast<ALsizei>(values.size() * sizeof(std::int16_t)),
                 samples.rate);
    return {buffer, values.size() * sizeof(std::int16_t)};
}

// For streams, whose buffers nothing else owns. A buffer has to leave the queue before it can be
// deleted, and only those played to their end may leave it.
void DropPlayedBuffers(ALuint source) {
    for (int count = Query(source, AL_BUFFERS_PROCESSED); count > 0; --count) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

// The preset is laid out for the EAX reverb, so its values are copied one by one into the standard
// effect. What is not set here keeps OpenAL's default.
void DescribeRoom(ALuint effect) {
    const EFXEAXREVERBPROPERTIES room = EFX_REVERB_PRESET_PARKINGLOT;
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(effect, AL_REVERB_DENSITY, room.flDensity);
    alEffectf(effect, AL_REVERB_DIFFUSION, room.flDiffusion);
    alEffectf(effect, AL_REVERB_GAIN, room.flGain);
    alEffectf(effect, AL_REVERB_GAINHF, room.flGainHF);
    alEffectf(effect, AL_REVERB_DECAY_TIME, room.flDecayTime);
    alEffectf(effect, AL_REVERB_DECAY_HFRATIO, room.flDecayHFRatio);
    alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, room.flReflectionsGain);
    alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, room.flReflectionsDelay);
    alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, room.flLateReverbGain);
    alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, room.flLateReverbDelay);
}

}  // namespace

struct SoundDevice::Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
    ALuint lowPass = 0;
    ALuint reverb = 0;
    ALuint reverbSlot = 0;

    // The effects and the filter need a current context to be deleted, and the device can be
    // closed only after its context is gone. When Create gives up early, there is at most a device
    // to close.
    ~Context() {
        if (context) {
            alDeleteAuxiliaryEffectSlots(1, &reverbSlot);
            alDeleteEffects(1, &reverb);
            alDeleteFilters(1, &lowPass);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

// `tried` is set before the other condition is looked at, so a first call under simulated time
// uses up the attempt as well. From then on, only OpenLoopback can provide a device.
SoundDevice* SoundDevice::Open() {
    if (!std::exchange(state->tried, true) && !Time::isSimulated()) {
        state->device = Create(false);
        if (!state->device) Log::Warning("There is no sound device, so the game will be silent.");
    }
    return state->device.get();
}

SoundDevice* SoundDevice::IfOpen() {
    return state.exists() ? state->device.get() : nullptr;
}

// Setting `tried` keeps a later Open from replacing the loopback with a real device. An earlier
// attempt that found no device does not prevent this.
void SoundDevice::OpenLoopback() {
    if (IfOpen()) throw InvalidOperationError("The sound device is open already");
    *state = {.tried = true, .device = Create(true)};
    if (!state->device) throw Error("The loopback sound device cannot be opened");
}

// Null if the device or its context cannot be had; the Context destructor then releases whatever
// was opened.
std::unique_ptr<SoundDevice> SoundDevice::Create(bool loopback) {
    auto context = std::make_unique<Context>();
    context->isLoopback = loopback;
    context->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!context->device) return nullptr;

    // Every voice keeps state for each effect that it may feed, and we have one room: the
    // second send that is the default would only take memory.
    const ALCint inMemory[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_MONO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               loopbackRate,
                               ALC_MAX_AUXILIARY_SENDS,
                               1,
                               0};
    // Our sounds have no position, and headphone processing would only colour them.
    const ALCint aloud[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 1, 0};
    context->context = alcCreateContext(context->device, loopback ? inMemory : aloud);
    if (!context->context) return nullptr;
    // The constructor generates filters and effects, so the context must be current before it
    // runs.
    alcMakeContextCurrent(context->context);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(context)));
}

SoundDevice::SoundDevice(std::unique_ptr<Context> context) : context_(std::move(context)) {
    alGenFilters(1, &context_->lowPass);
    alFilteri(context_->lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(context_->lowPass, AL_LOWPASS_GAINHF, lowPassGain);

    alGenEffects(1, &context_->reverb);
    DescribeRoom(context_->reverb);
    alGenAuxiliaryEffectSlots(1, &context_->reverbSlot);
    // The slot takes a copy of the effect's values at this moment, so the room must be described
    // before.
    alAuxiliaryEffectSloti(context_->reverbSlot, AL_EFFECTSLOT_EFFECT, context_->reverb);

    // Covers a device that is opened while the application is already paused.
    SetMuted(Application::isPaused());
    Application::onPause.Subscribe(this, &SoundDevice::SetMuted);
}

// Voices go first, because OpenAL refuses to delete a buffer that a source still holds. `context_`
// is destroyed after this body, so the calls here still have their context.
SoundDevice::~SoundDevice() {
    while (!voices_.empty()) Stop(voices_.begin()->first);
    for (const auto& [clip, decoded] : decoded_) alDeleteBuffers(1, &decoded.buffer);
}

// Silences the listener and leaves the voices alone: they run on unheard and are further along
// when the sound returns.
void SoundDevice::SetMuted(bool muted) {
    alListenerf(AL_GAIN, muted ? 0 : 1);
}

// Gives 0 for a damaged clip. Its entry stays, so further starts neither decode it again nor
// repeat the error.
unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = decoded_.try_emplace(clip.id());
    Decoded& decoded = entry->second;
    decoded.lastStart = ++starts_;
    if (!isNew) return decoded.buffer;
    if (const std::optional<Samples> samples = clip.Decode()) {
        std::tie(decoded.buffer, decoded.bytes) = MakeBuffer(*samples);
        decodedBytes_ += decoded.bytes;
        // The new buffer has no voice yet, so without naming its clip it could be let go at once.
        // Erasing other entries leaves the reference `decoded` valid.
        ForgetUnheard(clip.id());
    } else {
        Log::Error("The sound \"{}\" is damaged", clip.name());
    }
    return decoded.buffer;
}

// Lets go of the least lately started clips until the total fits the budget. With 5 MiB decoded
// and a budget of 4, dropping an unheard clip of 2 MiB is enough, and the next one stays. If the
// rest is being heard, the total remains above the budget.
void SoundDevice::ForgetUnheard(std::uint64_t keptClip) {
    if (decodedBytes_ <= decodedBudget) return;
    DropFinishedVoices();
    // Erasing from an unordered_map invalidates only the erased iterator, so these can be
    // collected, sorted and then erased in turn.
    std::vector<std::unordered_map<std::uint64_t, Decoded>::iterator> unheard;
    for (auto entry = decoded_.begin(); entry != decoded_.end(); ++entry) {
        const unsigned buffer = entry->second.buffer;
        const auto isHeard = [&](const auto& voice) { return voice.second.buffer == buffer; };
        if (buffer && entry->first != keptClip && !std::ranges::any_of(voices_, isHeard))
            unheard.push_back(entry);
    }
    std::ranges::sort(unheard, {}, [](const auto& entry) { return entry->second.lastStart; });
    for (const auto& entry : unheard) {
        if (decodedBytes_ <= decodedBudget) break;
        Forget(entry);
    }
}

// The caller makes sure that no voice holds the buffer.
void SoundDevice::Forget(std::unordered_map<std::uint64_t, Decoded>::iterator decoded) {
    alDeleteBuffers(1, &decoded->second.buffer);
    decodedBytes_ -= decoded->second.bytes;
    decoded_.erase(decoded);
}

// Numbers begin at 1, as 0 is None, and are not used again, so the id of an ended voice finds
// nothing. They also order `voices_` by age, which MakeRoom relies on.
VoiceId SoundDevice::AddVoice(unsigned buffer) {
    Voice voice{.buffer = buffer};
    alGenSources(1, &voice.source);
    if (buffer) alSourcei(voice.source, AL_BUFFER, buffer);
    const VoiceId id{++lastVoice_};
    voices_.emplace(id, voice);
    return id;
}

void SoundDevice::DropFinishedVoices() {
    for (auto next = voices_.begin(); next != voices_.end();) {
        // The iterator moves on and the entry is copied before Stop removes it from the map.
        // Streams are passed over below, since a stopped one may only have run dry.
        const auto [id, voice] = *next++;
        if (voice.buffer && Query(voice.source, AL_SOURCE_STATE) == AL_STOPPED) Stop(id);
    }
}

bool SoundDevice::MakeRoom(int priority) {
    DropFinishedVoices();
    if (voices_.size() < maximumVoices) return true;
    // Of the least important ones, this finds the oldest.
    const auto weakest = std::ranges::max_element(
        voices_, {}, [](const auto& entry) { return entry.second.priority; });
    // A greater number is less important. If the weakest of 64 voices has 200, a new sound of 200
    // takes its place, but one of 201 is refused.
    if (weakest->second.priority < priority) return false;
    Stop(weakest->first);
    return true;
}

VoiceId SoundDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    const unsigned buffer = BufferOf(clip);
    // The buffer is checked before making room, so that a damaged clip does not cost another sound
    // its voice.
    if (!buffer || !MakeRoom(settings.priority)) return VoiceId::None;
    const VoiceId id = AddVoice(buffer);
    // Settings come before playing, or the sound could begin at the default volume and pitch.
    Change(id, settings);
    alSourcePlay(voices_.at(id).source);
    return id;
}

void SoundDevice::Change(VoiceId id, const VoiceSettings& settings) {
    const auto voice = voices_.find(id);
    if (voice == voices_.end()) return;
    voice->second.priority = settings.priority;
    const ALuint source = voice->second.source;
    const ALint filter = settings.lowPass ? context_->lowPass : AL_FILTER_NULL;
    const ALint room = settings.reverb ? context_->reverbSlot : AL_EFFECTSLOT_NULL;
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    alSourcei(source, AL_DIRECT_FILTER, filter);
    // The one send has a filter of its own. Without it, the echo would stay bright while the
    // direct sound is muffled.
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, room, 0, filter);
}

// Taking the entry out of the map leaves iterators to the other voices valid, which the loops that
// call this need. Stopping a stream that has played marks its queue as played, so its buffers can
// then be dropped. A clip's buffer stays in `decoded_`.
void SoundDevice::Stop(VoiceId id) {
    const auto entry = voices_.extract(id);
    if (!entry) return;
    const Voice& voice = entry.mapped();
    alSourceStop(voice.source);
    if (!voice.buffer) DropPlayedBuffers(voice.source);
    alDeleteSources(1, &voice.source);
}

void SoundDevice::StopAll(const AudioClip& clip) {
    const auto decoded = decoded_.find(clip.id());
    // Streams have buffer 0 as well, so a damaged clip must not get as far as the comparison
    // below.
    if (decoded == decoded_.end() || !decoded->second.buffer) return;
    for (auto next = voices_.begin(); next != voices_.end();) {
        const auto [id, voice] = *next++;
        if (voice.buffer == decoded->second.buffer) Stop(id);
    }
}

void SoundDevice::Unload(const AudioClip& clip) {
    const auto decoded = decoded_.find(clip.id());
    if (decoded == decoded_.end()) return;
    // A finished voice still holds its buffer, and would otherwise keep the clip from being
    // unloaded.
    DropFinishedVoices();
    const auto usesIt = [&](const auto& entry) {
        return entry.second.buffer == decoded->second.buffer;
    };
    // A clip that is still being heard stays decoded.
    if (std::ranges::any_of(voices_, usesIt)) return;
    Forget(decoded);
}

VoiceId SoundDevice::StartStream() {
    return AddVoice(0);
}

// Only a stream that ran dry is started here. A new one waits for SetPaused with false, and a
// paused one just gathers more sound.
void SoundDevice::Queue(VoiceId stream, const Samples& samples) {
    const auto voice = voices_.find(stream);
    if (voice == voices_.end()) return;
    // Must come before the restart below: a stopped source plays again from the head of its queue,
    // and would repeat what was already heard.
    DropPlayedBuffers(voice->second.source);
    const ALuint buffer = MakeBuffer(samples).first;
    alSourceQueueBuffers(voice->second.source, 1, &buffer);
    // It stops by itself when it runs dry, and would then count this buffer as played.
    if (Query(voice->second.source, AL_SOURCE_STATE) == AL_STOPPED)
        alSourcePlay(voice->second.source);
}

// Playing a source that is already playing would start it over, so resuming touches only those
// that are paused or have not begun. One that ran dry is started again by the next Queue.
void SoundDevice::SetPaused(VoiceId stream, bool paused) {
    const auto voice = voices_.find(stream);
    if (voice == voices_.end()) return;
    const ALuint source = voice->second.source;
    const ALint now = Query(source, AL_SOURCE_STATE);
    if (paused) {
        alSourcePause(source);
    } else if (now == AL_PAUSED || now == AL_INITIAL) {
        alSourcePlay(source);
    }
}

// Mixes the next stretch of sound, in the mono floats that Create asked for: 0.5 seconds give
// 22050 values. The voices advance only through these calls.
Samples SoundDevice::Render(float seconds) {
    if (!context_->isLoopback) throw InvalidOperationError("The sound device is not the loopback");
    Samples samples{.rate = loopbackRate};
    samples.values.resize(static_cast<std::size_t>(seconds * loopbackRate));
    alcRenderSamplesSOFT(context_->device, samples.values.data(),
                         static_cast<ALCsizei>(samples.values.size()));
    return samples;
}

}  // namespace detail
