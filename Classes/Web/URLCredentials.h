#pragma once
// The "user:password@" section of a download's URL: taken out of the URL before the request goes
// out, and kept to answer the server's authentication challenge.

#include <string>

struct URLCredentials
{
    char user[256] = {};
    char passwd[256] = {};
};

// The URL without its credentials section; the user name (up to 255 bytes before ":") and the
// password (up to 255 bytes before "@") go to credentials, a part that does not match stays empty.
// Only an "@" of the authority (after "://", or from the start without one, up to the first "/",
// "?" or "#") starts credentials: one in the path or query leaves the URL as it is.
std::string SplitURLCredentials(const std::string& url, URLCredentials& credentials);
