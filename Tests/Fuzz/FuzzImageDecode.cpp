// Picture bytes decoded into a texture, as a downloaded picture is: JPEG first, PNG second, the
// placeholder when neither takes them. Each input gets a fresh texture, destroyed afterwards.
// With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes the seeds there: a JPEG and
// PNGs (colour with alpha, grey, palette with transparency) written by the libraries.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <png.h>
extern "C" {
#include <jpeglib.h>
}

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/ImageCodecs.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{
void WriteJPEGSeed(const std::string& path)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 8;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(16 * 3);
    while (info.next_scanline < info.image_height)
    {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = uint8_t(i * 5 + info.next_scanline * 31);
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    WriteBufferToFile(buffer, size, path);
    jpeg_destroy_compress(&info);
    std::free(buffer);
}

void WritePNGSeed(const std::string& path, int format)
{
    ImageBuffer image(5, 3, format);
    for (int i = 0; i < 5 * 3 * TextureFormatBytesPerPixel(format); ++i)
        image.GetData()[i] = uint8_t(i * 17);
    ImageBuffer::SavePNGToFile(image, path);
}

void WriteSeeds(const std::string& folder)
{
    WriteJPEGSeed(folder + "/picture.jpg");
    WritePNGSeed(folder + "/rgba.png", kTexFormatARGB32);
    WritePNGSeed(folder + "/rgb.png", kTexFormatRGB24);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineStartup();
    // Keeps each input's allocation small.
    SetDecodedImagePixelBudget(512 * 512);
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Texture2D* texture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
    RegisterObjectWithNewInstanceID(texture);
    Texture2D::DecodeImageFromMemory(*texture, data, size, false, false);
    DeleteObject(texture);
    return 0;
}
