/*
 * Validates a URL's encoding and scheme, then starts the desktop's opener and waits for it to
 * exit. The exit status is not looked at, so success means only that the opener started.
 */
#include "Classes/Platform/OpenURL.h"

#include <spawn.h>
#include <sys/wait.h>
#include <strings.h>

#include <string>

#include "Classes/Platform/PlatformStrings.h"
#include "Runtime/Utilities/Log.h"

extern char** environ;

namespace
{
bool HasWebScheme(const std::string& url)
{
    return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}
}

bool OpenURLWithSystem(const char* url)
{
    std::string text = NSStringFromCString(url);
    if (text.empty())
        return false;
    ERROR_RETURN_IF(!HasWebScheme(text), "OpenURL refused: only http and https URLs are opened", false);
    char opener[] = "xdg-open";
    char* arguments[] = { opener, &text[0], nullptr };
    pid_t child = 0;
    // posix_spawnp returns the error number itself, searches PATH for the opener and passes on
    // this process's environment.
    ERROR_RETURN_IF(posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0,
                    "OpenURL: the system URL opener could not be started", false);
    // The opener hands the URL on and exits; reaping it leaves no zombie behind.
    waitpid(child, nullptr, 0);
    return true;
}
