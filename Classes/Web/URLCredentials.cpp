#include "Classes/Web/URLCredentials.h"

#include <cstdio>

std::string SplitURLCredentials(const std::string& url, URLCredentials& credentials)
{
    size_t schemeEnd = url.find("://");
    size_t authority = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
    size_t authorityEnd = url.find_first_of("/?#", authority);
    size_t at = url.find('@', authority);
    if (at == std::string::npos || (authorityEnd != std::string::npos && at > authorityEnd))
        return url;
    std::string section = url.substr(authority, at - authority);
    std::sscanf(section.c_str(), "%255[^:]:%255[^@]", credentials.user, credentials.passwd);
    return url.substr(0, authority) + url.substr(at + 1);
}
