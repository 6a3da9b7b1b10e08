// LZMA web-stream decode throughput: the compressed memory stream fed in 128 KB chunks, as the
// loader feeds it, beside liblzma's own decoder of the same 13-byte-header payload.
#include <benchmark/benchmark.h>
#include <lzma.h>

#include <vector>

#include "Runtime/Streaming/CompressedFileStreamMemory.h"
#include "Runtime/Streaming/WebStreamChunkPool.h"
#include "Tests/Native/Streaming/WebStreamBuilder.h"

namespace
{
struct Payload
{
    Bytes data;
    Bytes compressed;
    // The member order matters little, but the assignments do: the compressed bytes are made from
    // the finished data. The two entries hold 6291456 and 2097152 pattern bytes, about 8 MiB
    // together.
    Payload()
    {
        data = BuildWebStreamData({{"CAB-main", PatternBytes(6 << 20, 1)}, {"CAB-extra", PatternBytes(2 << 20, 2)}});
        compressed = LzmaAloneEncode(data);
    }
};

const Payload& SharedPayload()
{
    // The static is built on the first call and then shared, and both benchmarks call this before
    // their timed loop, so building and encoding are not measured.
    static const Payload payload;
    return payload;
}

void BM_WebStreamLzmaDecode(benchmark::State& state)
{
    const Payload& payload = SharedPayload();
    for (auto _ : state)
    {
        CompressedFileStreamMemory stream;
        // The last chunk is cut to what remains, so the feed does not read past the compressed
        // bytes.
        for (size_t at = 0; at < payload.compressed.size(); at += kWebStreamChunkSize)
            stream.Feed(payload.compressed.data() + at, int(std::min<size_t>(kWebStreamChunkSize, payload.compressed.size() - at)));
        stream.Finish();
        // The size and the entry count are compared with the payload, so a decode that stops early
        // is reported as an error instead of as a fast result.
        if (stream.GetProcessedSize() != int(payload.data.size()) || stream.GetEntries().size() != 2)
            state.SkipWithError("decode failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(payload.data.size()));
}
BENCHMARK(BM_WebStreamLzmaDecode)->Unit(benchmark::kMillisecond);

void BM_LiblzmaAloneDecode(benchmark::State& state)
{
    const Payload& payload = SharedPayload();
    Bytes output(payload.data.size());
    for (auto _ : state)
    {
        lzma_stream stream = LZMA_STREAM_INIT;
        // UINT64_MAX sets no memory limit, so the decoder is not refused for its dictionary size.
        if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK)
            state.SkipWithError("decoder");
        stream.next_in = payload.compressed.data();
        stream.avail_in = payload.compressed.size();
        stream.next_out = output.data();
        stream.avail_out = output.size();
        // The output buffer is exactly as large as the decoded data. The decoder may fill it and
        // return LZMA_OK before it has met the end of the stream, so both codes pass and a full
        // buffer is the real test.
        lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        if ((result != LZMA_OK && result != LZMA_STREAM_END) || stream.avail_out != 0)
            state.SkipWithError("decode failed");
        // Each pass sets up a new decoder, so its memory has to be released here or it would pile
        // up over the iterations.
        lzma_end(&stream);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(payload.data.size()));
}
BENCHMARK(BM_LiblzmaAloneDecode)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
