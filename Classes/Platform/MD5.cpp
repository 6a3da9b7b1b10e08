/*
 * Hashes one buffer in a single pass, so the whole input must be in memory.
 */
#include "Classes/Platform/MD5.h"

#include <nettle/md5.h>

int ComputeMD5(const void* data, size_t length, uint8_t output[16])
{
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, length, static_cast<const uint8_t*>(data));
    md5_digest(&context, MD5_DIGEST_SIZE, output);
    return 1;
}
