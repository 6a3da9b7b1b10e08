// The account service's reading of what clients send: the bytes read as one HTTP request, a
// complete one's body read as a signed form under the service's key, and a form whose signature
// holds answered by the service's rules over an accounts file in memory that lives as long as the
// process, so later inputs meet the accounts earlier ones made.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Tools/AccountService/AccountDesk.h"
#include "Tools/AccountService/AccountForm.h"
#include "Tools/AccountService/AccountStore.h"
#include "Tools/AccountService/HttpRequest.h"

using namespace accountservice;

namespace
{

// The seeds are signed with this key.
constexpr char kSigningKey[] = "fuzz-signing-key";

struct Desk
{
    AccountStore store;
    AccountDesk desk{store, Settings()};

    static DeskSettings Settings()
    {
        DeskSettings settings;
        settings.tokenKey = "fuzz-token-key";
        return settings;
    }

    Desk()
    {
        std::string error;
        if (!store.Open(":memory:", error))
            abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Desk desk;
    HttpRequest request;
    int status = 0;
    std::string error;
    if (ParseHttpRequest(std::string(reinterpret_cast<const char*>(data), size), request, status, error) != HttpParse::kComplete)
        return 0;
    AccountForm form;
    if (!ReadAccountForm(request.body, kSigningKey, form, error))
        return 0;
    std::string why;
    desk.desk.Answer(form, "127.0.0.1", 1000000, why);
    return 0;
}
