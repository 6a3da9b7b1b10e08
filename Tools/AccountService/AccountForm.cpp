/*
 * Turns the body of a posted form into an AccountForm and accepts it when its signature matches.
 * ReadAccountForm has ParseFormFields split and decode the body, joins the seven signed values in
 * a fixed order, appends the key and compares the Md5Hex of that with the form's sign field. No
 * state is kept between calls.
 */
#include "Tools/AccountService/AccountForm.h"

#include <nettle/md5.h>
#include <nettle/memops.h>

#include "Runtime/Utilities/StringUtilities.h"
#include "Classes/Platform/SignedToken.h"

namespace accountservice
{

namespace
{

constexpr size_t kMaxFields = 16;

bool Decode(const std::string& text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (c == '+')
            out += ' ';
        else if (c != '%')
            out += c;
        else
        {
            // Both digits must lie inside the text, so "%4" at the end fails; "%41" gives 4 * 16 +
            // 1 = 65, the letter A.
            int high = i + 2 < text.size() ? HexDigitValue(text[i + 1]) : -1;
            int low = high >= 0 ? HexDigitValue(text[i + 2]) : -1;
            if (low < 0)
                return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return true;
}

} // namespace

std::string Md5Hex(const std::string& bytes)
{
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    std::string digest(MD5_DIGEST_SIZE, '\0');
    md5_digest(&context, digest.size(), reinterpret_cast<uint8_t*>(&digest[0]));
    return HexText(digest);
}

bool ParseFormFields(const std::string& body, std::map<std::string, std::string>& fields, std::string& error)
{
    fields.clear();
    size_t at = 0;
    // An empty body gives no fields and succeeds. After the last piece at is one past the size,
    // which ends the loop; a body that ends in "&" leaves at equal to the size, so one more, empty
    // piece is read and refused.
    while (at <= body.size() && !body.empty())
    {
        size_t end = body.find('&', at);
        if (end == std::string::npos)
            end = body.size();
        std::string piece = body.substr(at, end - at);
        at = end + 1;
        size_t joiner = piece.find('=');
        std::string name, value;
        // The piece is split before it is decoded, so an escaped "&" or "=" stays in its value:
        // "a=x%26y" gives x&y.
        if (joiner == std::string::npos || !Decode(piece.substr(0, joiner), name) || !Decode(piece.substr(joiner + 1), value))
        {
            error = "a form field is malformed";
            return false;
        }
        if (fields.size() >= kMaxFields || !fields.emplace(name, value).second)
        {
            error = fields.size() >= kMaxFields ? "the form has too many fields" : "the form gives the field " + name + " twice";
            return false;
        }
    }
    return true;
}

// The form is filled before the signature is checked, so its values count only after a true
// return.
bool ReadAccountForm(const std::string& body, const std::string& signingKey, AccountForm& form, std::string& error)
{
    std::map<std::string, std::string> fields;
    if (!ParseFormFields(body, fields, error))
        return false;
    const struct
    {
        const char* name;
        std::string* value;
    } signedFields[] = {{"act", &form.kind},       {"account", &form.account}, {"password", &form.password}, {"game", &form.game},
                        {"zone", &form.zone},      {"marker", &form.marker},   {"platform", &form.platform}};
    std::string signedText;
    for (const auto& field : signedFields)
    {
        auto found = fields.find(field.name);
        if (found == fields.end())
        {
            error = std::string("the form has no field ") + field.name;
            return false;
        }
        *field.value = found->second;
        signedText += found->second;
    }
    auto signature = fields.find("sign");
    if (signature == fields.end())
    {
        error = "the form is not signed";
        return false;
    }
    std::string expected = Md5Hex(signedText + signingKey);
    // nettle_memeql_sec reads expected.size() bytes of both texts, so the lengths must be compared
    // first. With an empty key anyone could compute the signature, so none is accepted.
    if (signingKey.empty() || signature->second.size() != expected.size() ||
        !nettle_memeql_sec(signature->second.data(), expected.data(), expected.size()))
    {
        error = "the form's signature does not hold";
        return false;
    }
    return true;
}

} // namespace accountservice
