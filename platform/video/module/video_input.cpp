/*
 * Opens a file or address with FFmpeg and hands out its packets one at a time, telling a true end
 * from a broken one. The constructor opens and probes the input and sets every stream to be
 * discarded; Select then lets a stream through for Read to fetch from. Each packet read updates
 * how far the input has come, which Read weighs against the stated length once the bytes run out.
 */
#include "platform/video/module/video_input.h"

#include <algorithm>
#include <utility>

using namespace Ffmpeg;

namespace {

constexpr std::int64_t silenceLimitMicroseconds = 30'000'000;
constexpr std::int64_t probeMicroseconds = 500'000;
/// The length that a container states is not exact.
constexpr double lengthToleranceSeconds = 0.5;

}  // namespace

VideoInput::VideoInput(const detail::VideoDecoder::Settings& settings,
                       const std::atomic<bool>& stopping)
    : bypassProxy_(settings.bypassProxy), stopping_(stopping) {
    AVFormatContext* format = avformat_alloc_context();
    format->opaque = this;
    // A nonzero answer makes FFmpeg abandon a blocking call, so setting the flag ends a stalled
    // open or read. FFmpeg keeps this pointer, so the object must stay where it is.
    format->interrupt_callback = {
        [](void* self) -> int { return static_cast<VideoInput*>(self)->stopping_; }, this};
    openUrl_ = std::exchange(format->io_open, OpenUrl);
    format->protocol_whitelist =
        av_strdup(settings.isRemote ? "http,https,tcp,tls,httpproxy" : "file");

    const std::string url = settings.isRemote ? settings.address : "file:" + settings.address;
    // Left to itself, FFmpeg waits for segments that it does not need yet.
    format->max_analyze_duration = probeMicroseconds;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "http_multiple", "0", 0);
    const int opened = avformat_open_input(&format, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    // A failed open has already freed the context, so format_ takes it over only after this check.
    Check(opened, "The video cannot be opened");
    format_.reset(format);
    Check(avformat_find_stream_info(format, nullptr), "The video cannot be read");
    for (unsigned i = 0; i < format->nb_streams; ++i) format->streams[i]->discard = AVDISCARD_ALL;
}

// Options given to avformat_open_input would not all reach a live stream's segments.
int VideoInput::OpenUrl(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                        AVDictionary** options) {
    const auto& self = *static_cast<VideoInput*>(format->opaque);
    AVDictionary* own = nullptr;
    if (!options) options = &own;
    av_dict_set(options, "tls_verify", "1", 0);
    av_dict_set_int(options, "rw_timeout", silenceLimitMicroseconds, 0);
    if (self.bypassProxy_) av_dict_set(options, "http_proxy", "none", 0);
    const int result = self.openUrl_(format, io, url, flags, options);
    av_dict_free(&own);
    return result;
}

const AVStream* VideoInput::Select(AVMediaType type) {
    const int index = av_find_best_stream(format_.get(), type, -1, -1, nullptr, 0);
    if (index < 0) return nullptr;
    format_->streams[index]->discard = AVDISCARD_DEFAULT;
    return format_->streams[index];
}

double VideoInput::length() const {
    return std::max(0.0, static_cast<double>(format_->duration) / AV_TIME_BASE);
}

Owned<AVPacket> VideoInput::Read() {
    Owned<AVPacket> packet(av_packet_alloc());
    const int result = av_read_frame(format_.get(), packet.get());
    if (result != AVERROR_EOF) {
        Check(result, "The video broke off");
        NoteArrival(*packet);
        return packet;
    }
    // Most formats take running out of bytes for their end.
    if (endsInDamage_ || arrivedUntil_ < length() - lengthToleranceSeconds) {
        // With a length of 10, packets reaching 9.4 end up here, while 9.6 counts as complete. An
        // unknown length reads as 0, so then only a damaged last packet leads here.
        throw std::runtime_error("The video broke off before its end");
    }
    return nullptr;
}

void VideoInput::NoteArrival(const AVPacket& packet) {
    // Overwritten by each packet, so earlier damage is forgotten once an intact packet follows.
    endsInDamage_ = packet.flags & AV_PKT_FLAG_CORRUPT;
    const std::int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    const double ticks = static_cast<double>(stamp) + static_cast<double>(packet.duration);
    const double origin = std::max(0.0, static_cast<double>(format_->start_time) / AV_TIME_BASE);
    // For example, 183600 ticks of 1/90000 s with a start of 1 s give 1.04. A packet without
    // stamps comes out hugely negative, and the maximum ignores it.
    const double end = ticks * av_q2d(format_->streams[packet.stream_index]->time_base) - origin;
    arrivedUntil_ = std::max(arrivedUntil_, end);
}
