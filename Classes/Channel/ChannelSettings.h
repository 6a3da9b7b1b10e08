#pragma once
// The channel account service's launch settings and the local stand-in's test account, read from
// "channel.cfg" in the data folder: "key = value" lines, "#" starts a comment. The stand-in's
// signing key is no part of the data every client ships: it comes from the file that the
// environment's TARNU_CHANNEL_KEY_FILE names, shared with the game server only. The application key
// and the signing key are secrets: they are never logged.

#include <string>

struct ChannelSettings
{
    std::string appId = "1024";
    std::string appKey = "Kt4mWq9R";
    std::string merchantId = "326";
    std::string serverId = "1";
    std::string appScheme = "ZqPlatformSDK3.0";
    // The stand-in's member; no member id means nobody can log in.
    std::string testMemberId;
    // The key the stand-in signs its member's proof with; empty: nobody can log in.
    std::string signingKey;
};

// The settings of the text; unknown keys and malformed lines are logged (by line number) and skipped.
ChannelSettings ParseChannelSettings(const std::string& text);
// The file's settings; the defaults when it is missing.
ChannelSettings ReadChannelSettings(const std::string& path);
// JoinPath(data folder, "channel.cfg").
std::string ChannelSettingsPath();
// The first line of the file TARNU_CHANNEL_KEY_FILE names; empty without one.
std::string ReadChannelSigningKey();
