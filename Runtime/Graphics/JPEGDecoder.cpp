// JPEG pictures into RGB24 textures through libjpeg, reading from memory. Library errors jump
// back here and fail the decode; its warnings (a truncated file above all) are logged.

#include <csetjmp>
#include <cstdio>
#include <cstring>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

#include "Runtime/Graphics/ImageCodecs.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Utilities/Log.h"

namespace
{
struct JPEGErrorManager
{
    jpeg_error_mgr standard;
    jmp_buf jump;
};

const JOCTET kFakeEndOfImage[2] = { 0xFF, JPEG_EOI };

void JPEGErrorExit(j_common_ptr info)
{
    (*info->err->output_message)(info);
    longjmp(reinterpret_cast<JPEGErrorManager*>(info->err)->jump, 1);
}

// Errors go to the console as the library words them; warnings become logged warnings.
void JPEGOutputMessage(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    PrintToConsole("%s\n", message);
}

void JPEGEmitMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    // A truncated file warns at every refill: the first says it all.
    if (info->err->num_warnings++ != 0)
        return;
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    LogWarningString(message);
}

void JPEGInitSource(j_decompress_ptr) {}
void JPEGTermSource(j_decompress_ptr) {}

// The bytes ran out: warn, then end the image so the library finishes with what it has.
boolean JPEGFillInputBuffer(j_decompress_ptr info)
{
    WARNMS(info, JWRN_JPEG_EOF);
    info->src->next_input_byte = kFakeEndOfImage;
    info->src->bytes_in_buffer = 2;
    return TRUE;
}

void JPEGSkipInputData(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr* source = info->src;
    while (count > long(source->bytes_in_buffer))
    {
        count -= long(source->bytes_in_buffer);
        JPEGFillInputBuffer(info);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= size_t(count);
}

void JPEGSetMemorySource(j_decompress_ptr info, const uint8_t* data, size_t size)
{
    jpeg_source_mgr* source = static_cast<jpeg_source_mgr*>(
        (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(jpeg_source_mgr)));
    source->init_source = JPEGInitSource;
    source->fill_input_buffer = JPEGFillInputBuffer;
    source->skip_input_data = JPEGSkipInputData;
    source->resync_to_restart = jpeg_resync_to_restart;
    source->term_source = JPEGTermSource;
    source->next_input_byte = data;
    source->bytes_in_buffer = size;
    info->src = source;
}

// Reads every scanline into the view, the first into its last row.
void ReadScanlines(jpeg_decompress_struct& info, JSAMPARRAY line, const PixelImageView& view)
{
    int height = int(info.output_height);
    int width = int(info.output_width);
    while (info.output_scanline < info.output_height)
    {
        int row = height - 1 - int(info.output_scanline);
        jpeg_read_scanlines(&info, line, 1);
        uint8_t* out = view.RowPtr(row);
        const JSAMPLE* in = line[0];
        if (info.output_components == 1)
        {
            for (int x = 0; x < width; ++x)
                out[x * 3 + 0] = out[x * 3 + 1] = out[x * 3 + 2] = in[x];
        }
        else
            std::memcpy(out, in, size_t(width) * 3);
    }
}
}

bool LoadJPEGIntoTexture(Texture2D& texture, const uint8_t* data, size_t size)
{
    if (data == nullptr || size == 0)
        return false;
    jpeg_decompress_struct info;
    JPEGErrorManager errors;
    info.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = JPEGErrorExit;
    errors.standard.output_message = JPEGOutputMessage;
    errors.standard.emit_message = JPEGEmitMessage;
    if (setjmp(errors.jump) != 0)
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    JPEGSetMemorySource(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // Colour pictures come out in red, green, blue order; grey ones as one channel.
    if (info.jpeg_color_space != JCS_GRAYSCALE)
        info.out_color_space = JCS_RGB;
    bool ok = CheckDecodedImageSize(info.image_width, info.image_height);
    PixelImageView view;
    if (ok)
    {
        jpeg_start_decompress(&info);
        ok = (info.output_components == 1 || info.output_components == 3) &&
             PrepareDecodeDestination(texture, int(info.output_width), int(info.output_height), kTexFormatRGB24, view);
    }
    if (ok)
    {
        JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                    info.output_width * JDIMENSION(info.output_components), 1);
        ReadScanlines(info, line, view);
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return ok;
}
