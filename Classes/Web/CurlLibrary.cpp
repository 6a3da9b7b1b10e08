#include "Classes/Web/CurlLibrary.h"

#include <dlfcn.h>

#include <string>

#include "Runtime/Utilities/Log.h"

namespace
{
// The library's run-time name (the soname every libcurl 7 and 8 keeps).
const char kLibraryName[] = "libcurl.so.4";

// Looks one function up; the first that is absent is named in missing.
template<class Function> void Resolve(void* library, const char* name, Function& function, std::string& missing)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr && missing.empty())
        missing = name;
}

// The functions, or null (logged) when the library cannot serve.
const CurlLibrary* OpenCurlLibrary()
{
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
    {
        const char* reason = dlerror();
        LogErrorString(std::string("WWW: the HTTP library ") + kLibraryName + " could not be opened: " + (reason != nullptr ? reason : "unknown error"));
        return nullptr;
    }
    static CurlLibrary curl;
    decltype(&curl_global_init) globalInit = nullptr;
    std::string missing;
    Resolve(library, "curl_global_init", globalInit, missing);
    Resolve(library, "curl_easy_init", curl.easyInit, missing);
    Resolve(library, "curl_easy_setopt", curl.easySetopt, missing);
    Resolve(library, "curl_easy_getinfo", curl.easyGetinfo, missing);
    Resolve(library, "curl_easy_cleanup", curl.easyCleanup, missing);
    Resolve(library, "curl_easy_strerror", curl.easyStrerror, missing);
    Resolve(library, "curl_slist_append", curl.slistAppend, missing);
    Resolve(library, "curl_slist_free_all", curl.slistFreeAll, missing);
    Resolve(library, "curl_multi_init", curl.multiInit, missing);
    Resolve(library, "curl_multi_add_handle", curl.multiAddHandle, missing);
    Resolve(library, "curl_multi_remove_handle", curl.multiRemoveHandle, missing);
    Resolve(library, "curl_multi_perform", curl.multiPerform, missing);
    Resolve(library, "curl_multi_poll", curl.multiPoll, missing);
    Resolve(library, "curl_multi_info_read", curl.multiInfoRead, missing);
    if (!missing.empty())
    {
        LogErrorString(std::string("WWW: the HTTP library ") + kLibraryName + " lacks " + missing);
        dlclose(library);
        return nullptr;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    {
        LogErrorString(std::string("WWW: the HTTP library ") + kLibraryName + " could not be initialised");
        return nullptr;
    }
    // Kept open for the process: transfers may run until its end.
    return &curl;
}
}

const CurlLibrary* GetCurlLibrary()
{
    static const CurlLibrary* curl = OpenCurlLibrary();
    return curl;
}
