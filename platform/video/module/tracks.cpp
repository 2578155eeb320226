#include "platform/video/module/tracks.h"

#include <cmath>

using detail::VideoDecoder;
using namespace Ffmpeg;

namespace {

constexpr int mostPixels = 4096 * 4096;
/// Bytes past the end of a picture that the scaler may write into.
constexpr std::size_t scalerSlack = 256;
constexpr double fallbackFrameRate = 25;
/// A longer jump in the timestamps is a cut in the stream, not a pause to sit through.
constexpr double longestGapSeconds = 5;

}  // namespace

Track::Track(const AVStream& stream) : index_(stream.index) {
    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    codec_.reset(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(codec_.get(), stream.codecpar),
          "The video cannot be decoded");
    codec_->max_pixels = mostPixels;
    codec_->pkt_timebase = stream.time_base;
    // A thread of its own for each would hold pictures of its own, some 3 MB at the splash, where
    // the game's memory has its peak; its clip decodes in under 2 ms a picture on one.
    codec_->thread_count = 1;
    Check(avcodec_open2(codec_.get(), decoder, nullptr), "The video cannot be decoded");
}

void Track::Send(const AVPacket* packet) {
    avcodec_send_packet(codec_.get(), packet);
}

const AVFrame* Track::Receive() {
    return avcodec_receive_frame(codec_.get(), frame_.get()) >= 0 ? frame_.get() : nullptr;
}

PictureTrack::PictureTrack(const AVStream& stream, int width, int height)
    : Track(stream), width_(width), height_(height), secondsPerTick_(av_q2d(stream.time_base)) {
    const double rate = av_q2d(stream.avg_frame_rate);
    usualDuration_ = 1 / (std::isnormal(rate) && rate > 0 ? rate : fallbackFrameRate);
}

std::optional<VideoDecoder::Picture> PictureTrack::Next() {
    const AVFrame* frame = Receive();
    if (!frame) return std::nullopt;
    if (width_ == 0) {
        width_ = frame->width;
        height_ = frame->height;
    }

    const double stamp = static_cast<double>(frame->best_effort_timestamp) * secondsPerTick_;
    const double gap = stamp - origin_ - end_;
    if (end_ == 0 || gap <= -usualDuration_ || gap > longestGapSeconds) origin_ = stamp - end_;
    VideoDecoder::Picture picture{.start = stamp - origin_, .width = width_, .height = height_};
    end_ = picture.end = picture.start + usualDuration_;

    scaler_.reset(sws_getCachedContext(scaler_.release(), frame->width, frame->height,
                                       static_cast<AVPixelFormat>(frame->format), width_, height_,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) throw std::runtime_error("The video's pictures cannot be converted");

    // Straight into the picture, with room to spare after the last row, which the scaler may
    // write into: a frame of its own to copy from would be one more picture, 5.8 MB for the
    // splash clip's, at the moment when the game's memory has its peak.
    const int stride = 4 * width_;
    picture.rgba.resize(std::size_t{4} * width_ * height_ + scalerSlack);
    std::uint8_t* const rows[4]{picture.rgba.data()};
    const int strides[4]{stride};
    Check(sws_scale(scaler_.get(), frame->data, frame->linesize, 0, frame->height, rows, strides),
          "The video's pictures cannot be converted");
    picture.rgba.resize(std::size_t{4} * width_ * height_);
    return picture;
}

std::vector<float> SoundTrack::Decode(const AVPacket& packet) {
    std::vector<float> sound;
    Send(&packet);
    while (const AVFrame* frame = Receive()) {
        const Owned<AVFrame> converted(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_FLT;
        converted->sample_rate = VideoDecoder::soundRate;
        av_channel_layout_default(&converted->ch_layout, VideoDecoder::soundChannels);
        if (swr_convert_frame(resampler_.get(), converted.get(), frame) < 0) {
            swr_close(resampler_.get());  // The format has changed; the next frame sets it anew.
            continue;
        }
        const auto* values = reinterpret_cast<const float*>(converted->data[0]);
        sound.insert(sound.end(), values,
                     values + converted->nb_samples * VideoDecoder::soundChannels);
    }
    return sound;
}
