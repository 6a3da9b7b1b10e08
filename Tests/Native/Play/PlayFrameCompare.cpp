/*
 * Decides whether a captured frame still looks like its reference PNG, and blanks out regions that
 * should not count. Both entry points load whole files through libpng into the same four-byte RGBA
 * layout, so pixel i starts at byte i * 4 throughout. The comparison builds its diff picture in
 * the same pass that counts differing pixels, but writes it only when the frame fails. Masking
 * rewrites the PNG in place, so it affects a comparison only when it runs first.
 */
#include "Tests/Native/Play/PlayFrameCompare.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
struct RGBAImage
{
    unsigned width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

bool ReadRGBA(const std::string& path, RGBAImage& image)
{
    png_image reader = {};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str()))
        return false;
    // Set after the header is read, since that step fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which derives the buffer size from it. Any source PNG thus arrives as four
    // bytes per pixel.
    reader.format = PNG_FORMAT_RGBA;
    image.width = reader.width;
    image.height = reader.height;
    image.pixels.resize(PNG_IMAGE_SIZE(reader));
    if (!png_image_finish_read(&reader, nullptr, image.pixels.data(), 0, nullptr))
    {
        png_image_free(&reader);
        return false;
    }
    return true;
}

bool WriteRGBA(const std::string& path, const RGBAImage& image)
{
    png_image writer = {};
    writer.version = PNG_IMAGE_VERSION;
    writer.width = image.width;
    writer.height = image.height;
    writer.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&writer, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

// Looks at red, green and blue only; alpha is ignored. The tolerance itself still passes: 100
// against 140 is equal, 100 against 141 differs.
bool PixelsDiffer(const unsigned char* a, const unsigned char* b)
{
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > kPlayChannelTolerance)
            return true;
    return false;
}
} // namespace

FrameComparison CompareFrames(const std::string& framePath, const std::string& referencePath, int perThousand,
                              const std::string& diffPath)
{
    FrameComparison result;
    RGBAImage frame, reference;
    if (!ReadRGBA(framePath, frame))
    {
        result.reason = "the frame " + framePath + " could not be read";
        return result;
    }
    if (!ReadRGBA(referencePath, reference))
    {
        result.reason = "no reference " + referencePath;
        return result;
    }
    if (frame.width != reference.width || frame.height != reference.height)
    {
        result.reason = "the frame is " + std::to_string(frame.width) + "x" + std::to_string(frame.height) + ", the reference " +
                        std::to_string(reference.width) + "x" + std::to_string(reference.height);
        return result;
    }
    // Starts as a copy of the reference, so it already has the right size; each pixel is then
    // overwritten in place.
    RGBAImage diff = reference;
    long long count = static_cast<long long>(frame.width) * frame.height;
    for (long long i = 0; i < count; ++i)
    {
        unsigned char* out = &diff.pixels[i * 4];
        bool differs = PixelsDiffer(&frame.pixels[i * 4], &reference.pixels[i * 4]);
        result.differing += differs ? 1 : 0;
        // Must be taken before out is overwritten. Dividing the sum by 12 gives a quarter of the
        // mean, so white (765) becomes 63 and red stands out.
        unsigned char grey = static_cast<unsigned char>((out[0] + out[1] + out[2]) / 12);
        out[0] = differs ? 255 : grey;
        out[1] = differs ? 0 : grey;
        out[2] = differs ? 0 : grey;
        out[3] = 255;
    }
    // Multiplies instead of dividing, so nothing is rounded. With 921600 pixels and perThousand 5,
    // 4608 differing pixels still hold and 4609 do not.
    result.held = result.differing * 1000 <= count * perThousand;
    if (result.held)
        return result;
    result.reason = std::to_string(result.differing) + " of " + std::to_string(count) + " pixels differ from " + referencePath;
    result.reason += WriteRGBA(diffPath, diff) ? "; the diff is " + diffPath : "; the diff could not be written to " + diffPath;
    return result;
}

bool PaintFrameBoxes(const std::string& path, const std::vector<FrameBox>& boxes, std::string& error)
{
    RGBAImage frame;
    if (!ReadRGBA(path, frame))
    {
        error = "the frame " + path + " could not be read";
        return false;
    }
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    // The loop bounds do the clipping: left -10 with width 30 paints columns 0 to 19, and a box
    // wholly outside paints nothing.
    for (const FrameBox& box : boxes)
        for (int y = std::max(box.top, 0); y < std::min(box.top + box.height, height); ++y)
            for (int x = std::max(box.left, 0); x < std::min(box.left + box.width, width); ++x)
            {
                unsigned char* pixel = &frame.pixels[(static_cast<size_t>(y) * frame.width + x) * 4];
                std::copy(kPlayMaskColour, kPlayMaskColour + 3, pixel);
                pixel[3] = 255;
            }
    if (WriteRGBA(path, frame))
        return true;
    error = "the masked frame " + path + " could not be written";
    return false;
}
