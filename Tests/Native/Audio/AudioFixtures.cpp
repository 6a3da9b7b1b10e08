#include "AudioFixtures.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>
#include <string>

namespace AudioFixtures
{
namespace
{
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<uint8_t>& out, const char* text)
{
    out.insert(out.end(), text, text + std::strlen(text));
}
}

std::vector<int16_t> Sine(int frames, int channels, int rate, float hz, float amplitude)
{
    std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * channels + c] = static_cast<int16_t>(std::lround(32767.0 * amplitude * std::sin(2.0 * M_PI * hz * f / rate)));
    return samples;
}

std::vector<uint8_t> Wave(const std::vector<int16_t>& samples, int channels, int rate)
{
    std::vector<uint8_t> data;
    for (int16_t s : samples)
        Put(data, static_cast<uint16_t>(s), 2);
    return WaveOfBits(data, channels, rate, 16, 1);
}

std::vector<uint8_t> WaveOfBits(const std::vector<uint8_t>& data, int channels, int rate, int bits, int formatTag)
{
    std::vector<uint8_t> out;
    const uint32_t dataBytes = static_cast<uint32_t>(data.size());
    const int frameBytes = channels * bits / 8;
    PutText(out, "RIFF");
    Put(out, 36 + dataBytes, 4);
    PutText(out, "WAVEfmt ");
    Put(out, 16, 4);
    Put(out, formatTag, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * frameBytes, 4);
    Put(out, frameBytes, 2);
    Put(out, bits, 2);
    PutText(out, "data");
    Put(out, dataBytes, 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> OggVorbis(int frames, int channels, int rate)
{
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    auto writePage = [&] { out.insert(out.end(), page.header, page.header + page.header_len); out.insert(out.end(), page.body, page.body + page.body_len); };
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage();
    const std::vector<int16_t> pcm = Sine(frames, channels, rate, 440.0f);
    int written = 0;
    bool done = false;
    while (!done)
    {
        const int count = written < frames ? std::min(1024, frames - written) : 0;
        if (count > 0)
        {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int f = 0; f < count; ++f)
                for (int c = 0; c < channels; ++c)
                    buffer[c][f] = pcm[(written + f) * channels + c] / 32768.0f;
        }
        vorbis_analysis_wrote(&dsp, count);
        written += count;
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                {
                    writePage();
                    done = done || ogg_page_eos(&page);
                }
            }
        }
        if (count == 0)
            done = done || true;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<uint8_t> Mpeg(int frames, int channels, int rate)
{
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, channels);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_bWriteVbrTag(lame, 0);
    lame_init_params(lame);
    std::vector<int16_t> pcm = Sine(frames, channels, rate, 440.0f);
    std::vector<uint8_t> out(static_cast<size_t>(1.25 * frames + 7200) * 2);
    int bytes = channels == 1 ? lame_encode_buffer(lame, pcm.data(), nullptr, frames, out.data(), static_cast<int>(out.size()))
                              : lame_encode_buffer_interleaved(lame, pcm.data(), frames, out.data(), static_cast<int>(out.size()));
    bytes += lame_encode_flush(lame, out.data() + bytes, static_cast<int>(out.size()) - bytes);
    lame_close(lame);
    out.resize(static_cast<size_t>(bytes));
    return out;
}

std::vector<uint8_t> ProTrackerModule()
{
    std::vector<uint8_t> out(20, 0);
    std::memcpy(out.data(), "fixture", 7);
    // 31 sample headers: sample 1 is 512 words of a square wave at full volume, looping.
    for (int i = 0; i < 31; ++i)
    {
        std::vector<uint8_t> header(30, 0);
        if (i == 0)
        {
            header[22] = 0x02; header[23] = 0x00; // length 512 words
            header[25] = 64;                      // volume
            header[28] = 0x02; header[29] = 0x00; // loop length 512 words
        }
        out.insert(out.end(), header.begin(), header.end());
    }
    out.push_back(1);   // song length
    out.push_back(127);
    std::vector<uint8_t> order(128, 0);
    out.insert(out.end(), order.begin(), order.end());
    PutText(out, "M.K.");
    // Pattern 0: row 0 channel 0 plays sample 1 at period 428 (C-2); the rest is empty.
    std::vector<uint8_t> pattern(64 * 4 * 4, 0);
    pattern[0] = 0x01; pattern[1] = 0xAC; pattern[2] = 0x10; pattern[3] = 0x00;
    out.insert(out.end(), pattern.begin(), pattern.end());
    for (int i = 0; i < 1024; ++i)
        out.push_back(static_cast<uint8_t>((i / 16) % 2 ? 0x40 : 0xC0));
    return out;
}
}

double Rms(const std::vector<float>& samples)
{
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}
