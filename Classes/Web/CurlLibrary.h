#pragma once
// The HTTP transfer library, opened at the first download instead of linked: a run that never
// downloads (batch runs, a start before its first request) neither loads it nor binds the symbols
// of the TLS, Kerberos, directory and compression libraries it brings in, which cost the process's
// start more than the rest of its dynamic linking.

#include <curl/curl.h>

struct CurlLibrary
{
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_info_read) multiInfoRead;
};

// Main thread. Opens and initialises the library on the first call; null, with the reason logged
// once, when it cannot be opened or lacks one of the functions.
const CurlLibrary* GetCurlLibrary();
