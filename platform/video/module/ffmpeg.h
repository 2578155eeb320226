/*
 * Ties FFmpeg's C objects to unique_ptr and turns its negative result codes into exceptions, so
 * that an object whose construction throws halfway still releases the handles it already owns.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

/// Ownership and errors of FFmpeg, the C++ way.
namespace Ffmpeg {

struct Free {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

// Zero and above pass through unchanged, because some calls, such as sws_scale, return a count
// there. The failure text leads and FFmpeg's own reason follows.
inline int Check(int result, const std::string& failure) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(failure + ": " + reason);
}

}  // namespace Ffmpeg
