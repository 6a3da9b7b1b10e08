#include "Runtime/Streaming/SHA1Hex.h"

#include <cstdio>

#include <nettle/sha1.h>

void ComputeSHA1Hex(std::string& out, const void* data, size_t length)
{
    sha1_ctx context;
    sha1_init(&context);
    sha1_update(&context, length, static_cast<const uint8_t*>(data));
    uint8_t digest[SHA1_DIGEST_SIZE];
    sha1_digest(&context, SHA1_DIGEST_SIZE, digest);
    out.clear();
    char hex[3];
    for (uint8_t byte : digest)
    {
        std::snprintf(hex, sizeof(hex), "%02x", byte);
        out += hex;
    }
}
