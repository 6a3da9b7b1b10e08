/*
 * Builds the launch settings from a key and value text laid over the defaults, and reads the
 * member's proof from a separate file. The two are joined by the caller, because the parser has no
 * way to set the proof.
 */
#include "Classes/Channel/ChannelSettings.h"

#include <cstdlib>

#include "Classes/Platform/KeyValueText.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
// Returns a pointer into the given settings, or null for an unknown key. The proof is left out on
// purpose of the lookup, so a "proof" line in the text counts as unknown.
std::string* SettingOfKey(ChannelSettings& settings, const std::string& key)
{
    if (key == "appId") return &settings.appId;
    if (key == "appKey") return &settings.appKey;
    if (key == "merchantId") return &settings.merchantId;
    if (key == "serverId") return &settings.serverId;
    if (key == "appScheme") return &settings.appScheme;
    if (key == "testMemberId") return &settings.testMemberId;
    return nullptr;
}
}

ChannelSettings ParseChannelSettings(const std::string& text)
{
    // Starts from the defaults, so a key the text doesn't mention keeps its default value.
    ChannelSettings settings;
    ParseKeyValueText(text, "channel.cfg", [&settings](const std::string& key, const std::string& value) {
        std::string* setting = SettingOfKey(settings, key);
        if (setting != nullptr)
            *setting = value;
        return setting != nullptr;
    });
    return settings;
}

ChannelSettings ReadChannelSettings(const std::string& path)
{
    std::string text;
    return ReadTextFile(path, text) ? ParseChannelSettings(text) : ChannelSettings();
}

std::string ChannelSettingsPath()
{
    return JoinPath(GetDataPath(), "channel.cfg");
}

std::string ReadChannelProof()
{
    const char* path = std::getenv("TARNU_CHANNEL_PROOF_FILE");
    std::string text;
    if (path == nullptr || *path == '\0' || !ReadTextFile(path, text))
        return std::string();
    // Cuts at the first line break of either kind: "abc\r\n" gives "abc". Without a break the
    // search returns npos and the whole text is taken.
    return text.substr(0, text.find_first_of("\r\n"));
}
