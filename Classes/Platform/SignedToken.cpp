/*
 * Issues and checks expiring tokens whose last part is a keyed hash of everything before it. Both
 * sides build that hash with the same helper, so a change to the signed text or its hex form must
 * reach issuer and checker together, and it invalidates tokens already issued.
 */
#include "Classes/Platform/SignedToken.h"

#include <nettle/hmac.h>
#include <nettle/memops.h>

namespace
{

constexpr char kSeparator = '.';
constexpr size_t kMacHexLength = SHA256_DIGEST_SIZE * 2;
// Eighteen digits stay below the int64_t limit of about 9.2e18, so ParseExpiry cannot overflow.
constexpr size_t kMaxExpiryDigits = 18;

std::string Mac(const std::string& key, const std::string& signedPart)
{
    hmac_sha256_ctx context;
    hmac_sha256_set_key(&context, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
    hmac_sha256_update(&context, signedPart.size(), reinterpret_cast<const uint8_t*>(signedPart.data()));
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    hmac_sha256_digest(&context, digest.size(), reinterpret_cast<uint8_t*>(&digest[0]));
    return HexText(digest);
}

// Decimal digits only, at most kMaxExpiryDigits of them.
bool ParseExpiry(const std::string& text, int64_t& value)
{
    if (text.empty() || text.size() > kMaxExpiryDigits)
        return false;
    value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

} // namespace

std::string HexText(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, because a negative char would give a negative index. Byte 0xAF becomes "af".
    for (unsigned char b : bytes)
    {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Arguments are not checked: an empty subject or a negative expiry yields a token that
// CheckSignedToken refuses.
std::string IssueSignedToken(const std::string& key, const std::string& subject, int64_t expiresAt)
{
    std::string signedPart = subject + kSeparator + std::to_string(expiresAt);
    return signedPart + kSeparator + Mac(key, signedPart);
}

bool CheckSignedToken(const std::string& key, const std::string& token, int64_t now, std::string& subject, int64_t* expiry)
{
    // Splitting from the right lets a subject contain dots: "a.b.1700000000.<mac>" names "a.b".
    size_t macAt = token.rfind(kSeparator);
    if (key.empty() || macAt == std::string::npos || token.size() - macAt - 1 != kMacHexLength)
        return false;
    std::string signedPart = token.substr(0, macAt);
    size_t expiryAt = signedPart.rfind(kSeparator);
    int64_t expiresAt = 0;
    if (expiryAt == std::string::npos || expiryAt == 0 || !ParseExpiry(signedPart.substr(expiryAt + 1), expiresAt))
        return false;
    std::string expected = Mac(key, signedPart);
    // The comparison takes the same time wherever the texts differ, and it relies on the length
    // checked above. A token expiring at 100 is already refused at 100.
    if (!nettle_memeql_sec(expected.data(), token.data() + macAt + 1, kMacHexLength) || expiresAt <= now)
        return false;
    // The outputs are written only once every check has passed.
    subject = signedPart.substr(0, expiryAt);
    if (expiry)
        *expiry = expiresAt;
    return true;
}
