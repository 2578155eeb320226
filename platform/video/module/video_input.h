#pragma once

#include <atomic>

#include "platform/video/module/ffmpeg.h"
#include "platform/video/video_decoder.h"

/// A video's file or stream, as packets. A file can lead only to files, and an address only to http
/// and https addresses. Its calls block until they are done or `stopping` is set.
class VideoInput {
public:
    VideoInput(const detail::VideoDecoder::Settings& settings, const std::atomic<bool>& stopping);
    VideoInput(const VideoInput&) = delete;

    /// Null if there is none of that type.
    const AVStream* Select(AVMediaType type);
    /// In seconds; 0 if unknown.
    double length() const;

    /// Null at the end. Throws if the input breaks off.
    Ffmpeg::Owned<AVPacket> Read();

private:
    static int OpenUrl(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                       AVDictionary** options);
    void NoteArrival(const AVPacket& packet);

    const bool bypassProxy_;
    const std::atomic<bool>& stopping_;
    decltype(AVFormatContext::io_open) openUrl_ = nullptr;
    Ffmpeg::Owned<AVFormatContext> format_;
    double arrivedUntil_ = 0;
    bool endsInDamage_ = false;
};
