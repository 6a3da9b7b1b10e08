#include <gtest/gtest.h>

#include "Classes/Web/HTTPStatusPhrases.h"
#include "Classes/Web/URLCredentials.h"

TEST(URLCredentials, TheAuthoritySectionIsTakenOut)
{
    struct Case
    {
        const char* url;
        const char* stripped;
        const char* user;
        const char* passwd;
    };
    const Case cases[] = {
        { "http://user:pass@host/a", "http://host/a", "user", "pass" },
        { "https://user@host:8080/", "https://host:8080/", "user", "" },
        { "http://:pass@host/", "http://host/", "", "" },
        { "http://host/path@file?q=a@b", "http://host/path@file?q=a@b", "", "" },
        { "http://host/", "http://host/", "", "" },
        { "user:pass@host/x", "host/x", "user", "pass" },
    };
    for (const Case& c : cases)
    {
        URLCredentials credentials;
        EXPECT_EQ(SplitURLCredentials(c.url, credentials), c.stripped) << c.url;
        EXPECT_STREQ(credentials.user, c.user) << c.url;
        EXPECT_STREQ(credentials.passwd, c.passwd) << c.url;
    }
    URLCredentials longOnes;
    std::string user(300, 'u');
    SplitURLCredentials("http://" + user + ":p@host/", longOnes);
    EXPECT_EQ(std::string(longOnes.user), std::string(255, 'u'));
}

TEST(HTTPStatusPhrases, KnownCodesHaveTheirPhraseAndOthersTheirClass)
{
    EXPECT_STREQ(HTTPStatusPhrase(404), "Not Found");
    EXPECT_STREQ(HTTPStatusPhrase(200), "OK");
    EXPECT_STREQ(HTTPStatusPhrase(511), "Network Authentication Required");
    EXPECT_STREQ(HTTPStatusPhrase(499), "Client Error");
    EXPECT_STREQ(HTTPStatusPhrase(599), "Server Error");
    EXPECT_STREQ(HTTPStatusPhrase(99), "Unknown Status");
    EXPECT_STREQ(HTTPStatusPhrase(600), "Unknown Status");
}
