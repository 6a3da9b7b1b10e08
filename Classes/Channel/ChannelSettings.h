#pragma once
// The channel account service's launch settings and the local stand-in's test account, read from
// "channel.cfg" in the data folder: "key = value" lines, "#" starts a comment. The proof the
// stand-in hands its member is no part of the data every client ships: the launcher signs it (with
// the key it shares with the game server only) and leaves it in the file that the environment's
// TARNU_CHANNEL_PROOF_FILE names. The application key and the proof are secrets: they are never logged.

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
    // The member's proof for the game server; empty: nobody can log in.
    std::string proof;
};

// The settings of the text; unknown keys and malformed lines are logged (by line number) and skipped.
ChannelSettings ParseChannelSettings(const std::string& text);
// The file's settings; the defaults when it is missing.
ChannelSettings ReadChannelSettings(const std::string& path);
// JoinPath(data folder, "channel.cfg").
std::string ChannelSettingsPath();
// The first line of the file TARNU_CHANNEL_PROOF_FILE names; empty without one.
std::string ReadChannelProof();
