#pragma once

#include "platform/video/module/ffmpeg.h"
#include "platform/video/video_decoder.h"

/// Turns one stream's packets into frames.
class Track {
public:
    explicit Track(const AVStream& stream);

    int index() const { return index_; }
    /// Null when there are no more. A damaged packet is passed over: that spoils a moment, which is
    /// better than giving up.
    void Send(const AVPacket* packet);

protected:
    /// Valid until the next call; null when it needs another packet.
    const AVFrame* Receive();

private:
    int index_;
    Ffmpeg::Owned<AVCodecContext> codec_;
    Ffmpeg::Owned<AVFrame> frame_{av_frame_alloc()};
};

/// Gives pictures of one size, and times that run on whatever the timestamps do.
class PictureTrack final : public Track {
public:
    PictureTrack(const AVStream& stream, int width, int height);

    std::optional<detail::VideoDecoder::Picture> Next();
    /// Where the latest picture ends.
    double end() const { return end_; }

private:
    int width_;
    int height_;
    double secondsPerTick_;
    double usualDuration_;
    double origin_ = 0;
    double end_ = 0;
    Ffmpeg::Owned<SwsContext> scaler_;
};

/// Gives sound in the player's format.
class SoundTrack final : public Track {
public:
    using Track::Track;

    std::vector<float> Decode(const AVPacket& packet);

private:
    Ffmpeg::Owned<SwrContext> resampler_{swr_alloc()};
};
