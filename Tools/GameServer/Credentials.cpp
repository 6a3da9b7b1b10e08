/*
 * Makes and checks password hashes and sign-in tokens. RandomBytes feeds both the salts and the
 * tokens, and its failure is passed on, as false or as an empty token. PasswordMatches derives
 * again with the stored salt and iteration count, so both must be kept with the hash.
 */
#include "Tools/GameServer/Credentials.h"

#include "Classes/Platform/SignedToken.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>
#include <sys/random.h>

namespace gameserver
{

namespace
{

std::string Derive(const std::string& password, const std::string& salt, uint32_t iterations)
{
    std::string hash(32, '\0');
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const uint8_t*>(password.data()), iterations, salt.size(),
                       reinterpret_cast<const uint8_t*>(salt.data()), hash.size(), reinterpret_cast<uint8_t*>(&hash[0]));
    return hash;
}

} // namespace

bool RandomBytes(size_t count, std::string& out)
{
    out.assign(count, '\0');
    size_t filled = 0;
    // getrandom may give fewer bytes than asked, so the loop goes on from where it stopped. After
    // a failure the unfilled rest of out is still zero bytes.
    while (filled < count)
    {
        ssize_t n = getrandom(&out[filled], count - filled, 0);
        if (n <= 0)
            return false;
        filled += static_cast<size_t>(n);
    }
    return true;
}

bool HashNewPassword(const std::string& password, uint32_t iterations, PasswordHash& out)
{
    if (iterations == 0 || !RandomBytes(16, out.salt))
        return false;
    out.iterations = iterations;
    out.hash = Derive(password, out.salt, out.iterations);
    return true;
}

bool PasswordMatches(const std::string& password, const PasswordHash& stored)
{
    // The comparison below reads 32 bytes from both sides, so a stored hash of another length must
    // be turned away first.
    if (stored.hash.size() != 32 || stored.iterations == 0)
        return false;
    std::string derived = Derive(password, stored.salt, stored.iterations);
    return nettle_memeql_sec(derived.data(), stored.hash.data(), derived.size()) != 0;
}

std::string NewToken()
{
    std::string bytes;
    if (!RandomBytes(32, bytes))
        return std::string();
    return HexText(bytes);
}

// No salt goes in, so a token always gives the same digest.
std::string TokenDigest(const std::string& token)
{
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, token.size(), reinterpret_cast<const uint8_t*>(token.data()));
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&context, digest.size(), reinterpret_cast<uint8_t*>(&digest[0]));
    return HexText(digest);
}

} // namespace gameserver
