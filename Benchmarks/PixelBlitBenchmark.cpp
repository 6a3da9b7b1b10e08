// PixelBlit on a 1024x1024 image: a same-format copy beside memcpy of the same bytes, and a
// conversion and a filtered halving through the direct kernels beside the generic kernels; the
// filtered stretch of a padded upload (200x200 to 256x256) in two passes beside the one-pass
// kernel row by row.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "Runtime/Graphics/BlitKernels.h"
#include "Runtime/Graphics/PixelBlit.h"

namespace
{
constexpr int kSize = 1024;

struct Image
{
    PixelFormatDesc format;
    int width, height;
    std::vector<uint8_t> bytes;

    Image(int formatIndex, int w, int h)
        : format(StandardPixelFormats()[formatIndex]), width(w), height(h),
          bytes(size_t(w) * h * format.BytesPerPixel())
    {
        std::mt19937 random(1);
        for (uint8_t& b : bytes)
            b = uint8_t(random());
    }
    int Pitch() const { return width * format.BytesPerPixel(); }
    BlitterImage View() { return BlitterImage{ width, height, Pitch(), format, bytes.data() }; }
};

// A row kernel driven row by row as PixelBlit drives its kernels (the same steps both ways).
void RunRows(Image& dst, Image& src, const PixelConverter& converter, BlitKernel kernel, uint32_t start, uint32_t step)
{
    BlitRow row = {};
    row.count = dst.width;
    row.x = start;
    row.step = step;
    row.lastColumn = src.width - 1;
    for (int y = 0; y < dst.height; ++y)
    {
        uint32_t position = start + uint32_t(y) * step;
        int sourceRow = int(position >> 16);
        row.dst = dst.bytes.data() + size_t(y) * dst.Pitch();
        row.src = src.bytes.data() + size_t(sourceRow) * src.Pitch();
        row.src2 = sourceRow + 1 < src.height ? row.src + src.Pitch() : row.src;
        row.fraction = position & 0xFFFF;
        kernel(converter, row);
    }
}

// The generic kernel of the same job.
void RunGeneric(Image& dst, Image& src, int op, uint32_t start, uint32_t step)
{
    PixelConverter converter;
    PixelConverter::Setup(converter, dst.format, src.format, op);
    BlitKernel kernel = SetupGenericKernel(converter);
    RunRows(dst, src, converter, kernel, start, step);
}

void SetBytes(benchmark::State& state, const Image& image)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.bytes.size()));
}

void BM_CopySameFormat(benchmark::State& state)
{
    Image src(kStdARGB8888, kSize, kSize), dst(kStdARGB8888, kSize, kSize);
    for (auto _ : state)
    {
        PixelBlit(dst.View(), src.View(), kBlitCopy);
        benchmark::ClobberMemory();
    }
    SetBytes(state, src);
}
BENCHMARK(BM_CopySameFormat);

void BM_CopyMemcpy(benchmark::State& state)
{
    Image src(kStdARGB8888, kSize, kSize), dst(kStdARGB8888, kSize, kSize);
    for (auto _ : state)
    {
        memcpy(dst.bytes.data(), src.bytes.data(), src.bytes.size());
        benchmark::ClobberMemory();
    }
    SetBytes(state, src);
}
BENCHMARK(BM_CopyMemcpy);

void BM_Convert8888To565Direct(benchmark::State& state)
{
    Image src(kStdARGB8888, kSize, kSize), dst(kStdRGB565, kSize, kSize);
    for (auto _ : state)
    {
        PixelBlit(dst.View(), src.View(), kBlitCopy);
        benchmark::ClobberMemory();
    }
    SetBytes(state, src);
}
BENCHMARK(BM_Convert8888To565Direct);

void BM_Convert8888To565Generic(benchmark::State& state)
{
    Image src(kStdARGB8888, kSize, kSize), dst(kStdRGB565, kSize, kSize);
    for (auto _ : state)
    {
        RunGeneric(dst, src, kOpConvert, 0, 0x10000);
        benchmark::ClobberMemory();
    }
    SetBytes(state, src);
}
BENCHMARK(BM_Convert8888To565Generic);

void BM_FilteredHalvingDirect(benchmark::State& state)
{
    Image src(kStdARGB8888, kSize, kSize), dst(kStdARGB8888, kSize / 2, kSize / 2);
    for (auto _ : state)
    {
        PixelBlit(dst.View(), src.View(), kBlitScaleFiltered);
        benchmark::ClobberMemory();
    }
    SetBytes(state, src);
}
BENCHMARK(BM_FilteredHalvingDirect);

void BM_FilteredHalvingGeneric(benchmark::State& state)
{
    Image src(kStdARGB8888, kSize, kSize), dst(kStdARGB8888, kSize / 2, kSize / 2);
    for (auto _ : state)
    {
        // Halving: step two pixels, starting half a pixel in, as PixelBlit places the filter.
        RunGeneric(dst, src, kOpScale | kOpFilter, 0x8000, 0x20000);
        benchmark::ClobberMemory();
    }
    SetBytes(state, src);
}
BENCHMARK(BM_FilteredHalvingGeneric);

void BM_FilteredStretchTwoPass(benchmark::State& state)
{
    Image src(kStdARGB8888, 200, 200), dst(kStdARGB8888, 256, 256);
    for (auto _ : state)
    {
        PixelBlit(dst.View(), src.View(), kBlitScaleFiltered);
        benchmark::ClobberMemory();
    }
    SetBytes(state, dst);
}
BENCHMARK(BM_FilteredStretchTwoPass);

void BM_FilteredStretchOnePass(benchmark::State& state)
{
    Image src(kStdARGB8888, 200, 200), dst(kStdARGB8888, 256, 256);
    PixelConverter converter;
    PixelConverter::Setup(converter, dst.format, src.format, kOpScale | kOpFilter);
    for (auto _ : state)
    {
        // Stretching: the first and last destination pixels on the first and last source pixels.
        RunRows(dst, src, converter, converter.kernel, 0, (199u << 16) / 255);
        benchmark::ClobberMemory();
    }
    SetBytes(state, dst);
}
BENCHMARK(BM_FilteredStretchOnePass);
}

BENCHMARK_MAIN();
