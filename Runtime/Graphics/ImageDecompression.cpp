#include "Runtime/Graphics/ImageDecompression.h"

#include "Runtime/Graphics/PVRTCDecompressor.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

bool DecompressCompressedImage(int format, int width, int height, int /*level*/, const uint8_t* source,
                               size_t sourceBytes, int destinationWidth, int destinationHeight,
                               uint8_t* destination)
{
    if (!IsPVRTCTextureFormat(format))
        return false;
    if (height <= 0)
        return true;
    ERROR_RETURN_IF(destination == nullptr || destinationWidth < width || destinationHeight < height,
                    FormatString("Cannot decompress a %dx%d image into a %dx%d destination", width, height,
                                 destinationWidth, destinationHeight),
                    false);
    return DecompressPVRTC(format, width, height, source, sourceBytes, destination);
}
