#pragma once
// The signed form the game client posts to the account service (x-www-form-urlencoded): the kind,
// the account, the password, the game, the zone, the marker and the platform, and the signature,
// the MD5 hex of those seven values in that order followed by the signing key.

#include <map>
#include <string>

namespace accountservice
{

struct AccountForm
{
    std::string kind;
    std::string account;
    std::string password;
    std::string game;
    std::string zone;
    std::string marker;
    std::string platform;
};

// The fields of an urlencoded body ("+" a space, "%XX" a byte); false with the reason for a piece
// without "=", a bad escape or a field given twice.
bool ParseFormFields(const std::string& body, std::map<std::string, std::string>& fields, std::string& error);

// The form when every field is there and the signature holds under the key; false with the reason.
bool ReadAccountForm(const std::string& body, const std::string& signingKey, AccountForm& form, std::string& error);

// The lower-case MD5 hex of the bytes.
std::string Md5Hex(const std::string& bytes);

} // namespace accountservice
