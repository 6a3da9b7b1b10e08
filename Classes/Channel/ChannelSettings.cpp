#include "Classes/Channel/ChannelSettings.h"

#include <fstream>
#include <sstream>

#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r";
    size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

std::string* SettingOfKey(ChannelSettings& settings, const std::string& key)
{
    if (key == "appId") return &settings.appId;
    if (key == "appKey") return &settings.appKey;
    if (key == "merchantId") return &settings.merchantId;
    if (key == "serverId") return &settings.serverId;
    if (key == "appScheme") return &settings.appScheme;
    if (key == "testMemberId") return &settings.testMemberId;
    if (key == "testToken") return &settings.testToken;
    return nullptr;
}
}

ChannelSettings ParseChannelSettings(const std::string& text)
{
    ChannelSettings settings;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        size_t equals = line.find('=');
        std::string* setting = equals != std::string::npos ? SettingOfKey(settings, Trim(line.substr(0, equals))) : nullptr;
        if (setting == nullptr)
        {
            LogWarningString("channel.cfg line " + std::to_string(number) + ": not a known \"key = value\" setting");
            continue;
        }
        *setting = Trim(line.substr(equals + 1));
    }
    return settings;
}

ChannelSettings ReadChannelSettings(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        return ChannelSettings();
    std::stringstream text;
    text << file.rdbuf();
    return ParseChannelSettings(text.str());
}

std::string ChannelSettingsPath()
{
    return JoinPath(GetDataPath(), "channel.cfg");
}
