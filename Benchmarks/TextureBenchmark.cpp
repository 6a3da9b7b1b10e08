// Texture hot paths beside their obvious alternatives: the upload of a texture the device must
// pad (stretched plus exact-size copies) against one it takes as it is, and PNG decoding into a
// texture against libpng's simplified reader into a plain buffer.
#include <benchmark/benchmark.h>

#include <png.h>

#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/ImageCodecs.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
// Runs from every NewTexture call, but only the first one does anything: the flag keeps the
// classes from being started again and keeps one recording device for the whole process.
void SetUpEngine()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    StartEngineClasses();
    FinishEngineClasses();
    SetCurrentGfxDevice(new RecordingGfxDevice());
}

Texture2D* NewTexture(int width, int height)
{
    SetUpEngine();
    Texture2D* texture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
    RegisterObjectWithNewInstanceID(texture);
    texture->InitImage(width, height, kTexFormatRGBA32, 0, 1);
    // The cast wraps at 256, so byte 20 holds 260 - 256 = 4.
    for (int i = 0; i < texture->GetCompleteImageSize(); ++i)
        texture->GetImageData()[i] = uint8_t(i * 13);
    return texture;
}

void Upload(benchmark::State& state, int width, int height)
{
    // With this cap 200 x 200 must be padded, while 256 x 256, already a power of two, is not.
    gGraphicsCaps.npotSupport = kNPOTNone;
    Texture2D* texture = NewTexture(width, height);
    // The cast holds because NewTexture has installed a RecordingGfxDevice by now, so it must stay
    // after that call.
    RecordingGfxDevice& device = static_cast<RecordingGfxDevice&>(CurrentGfxDevice());
    for (auto _ : state)
    {
        texture->UploadToDevice(false);
        // Cleared in every pass so that records don't pile up over the run; both upload benchmarks
        // pay for it.
        device.ClearUploads();
        device.ClearCalls();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * texture->GetCompleteImageSize());
    DeleteObject(texture);
}

void BM_UploadPowerOfTwo(benchmark::State& state) { Upload(state, 256, 256); }
void BM_UploadPaddedNonPowerOfTwo(benchmark::State& state) { Upload(state, 200, 200); }
BENCHMARK(BM_UploadPowerOfTwo);
BENCHMARK(BM_UploadPaddedNonPowerOfTwo);

dynamic_array<uint8_t> EncodedPicture()
{
    ImageBuffer image(512, 512, kTexFormatRGBA32);
    // A horizontal ramp, the same in every row: the column halved (0 to 255) plus 40 per channel,
    // wrapped at 256. Column 511, channel 3 gives 255 + 120 = 375, stored as 119.
    for (int i = 0; i < 512 * 512 * 4; ++i)
        image.GetData()[i] = uint8_t((i / 4) % 512 / 2 + (i % 4) * 40);
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    EncodeImageAsPNG(image, bytes);
    return bytes;
}

void BM_DecodePNGIntoTexture(benchmark::State& state)
{
    dynamic_array<uint8_t> bytes = EncodedPicture();
    // Starts at 1 x 1, unlike the 512 x 512 picture, and is reused by every pass.
    Texture2D* texture = NewTexture(1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadPNGIntoTexture(*texture, bytes.data(), bytes.size()));
    DeleteObject(texture);
}
BENCHMARK(BM_DecodePNGIntoTexture);

void BM_DecodePNGSimplifiedReader(benchmark::State& state)
{
    dynamic_array<uint8_t> bytes = EncodedPicture();
    std::vector<uint8_t> pixels(512 * 512 * 4);
    for (auto _ : state)
    {
        // A fresh struct each pass, as png_image_finish_read releases the reader's state.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
        // Set after the begin call, which fills the format in from the file's header and would
        // overwrite an earlier choice.
        image.format = PNG_FORMAT_ARGB;
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_DecodePNGSimplifiedReader);
}

BENCHMARK_MAIN();
