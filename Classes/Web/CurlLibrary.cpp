/*
 * Loads libcurl at run time and gathers its functions in one table that callers reach through
 * GetCurlLibrary. The table is handed out only once every function is found and global
 * initialisation has succeeded; otherwise callers get null and the reason is logged.
 */
#include "Classes/Web/CurlLibrary.h"

#include <string>

#include "Runtime/Utilities/DynamicLibrary.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The library's run-time name (the soname every libcurl 7 and 8 keeps).
const char kLibraryName[] = "libcurl.so.4";

// The functions, or null (logged) when the library cannot serve.
const CurlLibrary* OpenCurlLibrary()
{
    // Static like the table below, because the resolved pointers lead into this library and are
    // used long after the function returns.
    static DynamicLibrary library;
    std::string error;
    if (!library.Open(kLibraryName, error))
    {
        LogErrorString(std::string("WWW: the HTTP library ") + kLibraryName + " could not be opened: " + error);
        return nullptr;
    }
    static CurlLibrary curl;
    // Kept out of the table, as it is called only here. The decltype takes just the type, so it
    // needs no link to libcurl.
    decltype(&curl_global_init) globalInit = nullptr;
    library.Resolve("curl_global_init", globalInit);
    library.Resolve("curl_easy_init", curl.easyInit);
    library.Resolve("curl_easy_setopt", curl.easySetopt);
    library.Resolve("curl_easy_getinfo", curl.easyGetinfo);
    library.Resolve("curl_easy_cleanup", curl.easyCleanup);
    library.Resolve("curl_easy_strerror", curl.easyStrerror);
    library.Resolve("curl_slist_append", curl.slistAppend);
    library.Resolve("curl_slist_free_all", curl.slistFreeAll);
    library.Resolve("curl_multi_init", curl.multiInit);
    library.Resolve("curl_multi_add_handle", curl.multiAddHandle);
    library.Resolve("curl_multi_remove_handle", curl.multiRemoveHandle);
    library.Resolve("curl_multi_perform", curl.multiPerform);
    library.Resolve("curl_multi_poll", curl.multiPoll);
    library.Resolve("curl_multi_info_read", curl.multiInfoRead);
    // One check covers all the lookups above, and it must precede the call through globalInit.
    if (!library.MissingFunction().empty())
    {
        LogErrorString(std::string("WWW: the HTTP library ") + kLibraryName + " lacks " + library.MissingFunction());
        return nullptr;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    {
        LogErrorString(std::string("WWW: the HTTP library ") + kLibraryName + " could not be initialised");
        return nullptr;
    }
    return &curl;
}
}

const CurlLibrary* GetCurlLibrary()
{
    // Runs the opening once, on the first call. A failure is kept too: later calls return null
    // without another attempt or log line.
    static const CurlLibrary* curl = OpenCurlLibrary();
    return curl;
}
