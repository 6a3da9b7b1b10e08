// The account service's rules over time: wrong passwords in a row lock an account for a quarter of
// an hour, a right one before that clears the count, and the lock ends on its own; a burst of forms
// sent at once is held to the same counts and to the address's allowances.
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Native/Support/TempFolder.h"
#include "Tools/AccountService/AccountDesk.h"

using namespace accountservice;

namespace
{

constexpr char kAddress[] = "127.0.0.1";

AccountForm Form(const std::string& kind, const std::string& password, const std::string& account = "wren")
{
    AccountForm form;
    form.kind = kind;
    form.account = account;
    form.password = password;
    form.game = kGameName;
    return form;
}

} // namespace

TEST(AccountDesk, WrongPasswordsInARowLockTheAccountForAWhile)
{
    TempFolder folder;
    AccountStore store;
    std::string error;
    ASSERT_TRUE(store.Open(folder.Path() + "/accounts.db", error)) << error;
    DeskSettings settings;
    settings.tokenKey = "token-key";
    AccountDesk desk(store, settings);
    const int64_t now = 1000000;
    std::string why;
    ASSERT_EQ(desk.Answer(Form(kRegisterKind, "Secret9"), kAddress, now, why).code, kCodeSignedIn);
    for (int i = 1; i < kFailuresBeforeLock; ++i)
        EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Wrong1"), kAddress, now, why).code, kCodeWrongPassword);
    EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Secret9"), kAddress, now, why).code, kCodeSignedIn) << "the count starts again";

    for (int i = 0; i < kFailuresBeforeLock; ++i)
        EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Wrong1"), kAddress, now, why).code, kCodeWrongPassword);
    EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Secret9"), kAddress, now, why).code, kCodeAccountLocked);
    EXPECT_EQ(desk.Answer(Form(kDigestVerifyKind, Md5Hex("Secret9")), kAddress, now + kLockSeconds - 1, why).code, kCodeAccountLocked);
    DeskReply unlocked = desk.Answer(Form(kDigestVerifyKind, Md5Hex("Secret9")), kAddress, now + kLockSeconds, why);
    EXPECT_EQ(unlocked.code, kCodeSignedIn);
    EXPECT_FALSE(unlocked.token.empty());
    // The lock has gone with the right password: one wrong one does not bring it back.
    EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Wrong1"), kAddress, now + kLockSeconds, why).code, kCodeWrongPassword);
    EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Secret9"), kAddress, now + kLockSeconds, why).code, kCodeSignedIn);
}

// Forms sent all at once: the checks under way count as wrong passwords until they end, so one
// account takes no more than its five, and an address no more than its allowance over many accounts;
// the rest are refused before their key derivation.
TEST(AccountDesk, ABurstIsHeldToTheAccountsAndTheAddresssCounts)
{
    TempFolder folder;
    AccountStore store;
    std::string error;
    ASSERT_TRUE(store.Open(folder.Path() + "/accounts.db", error)) << error;
    DeskSettings settings;
    settings.tokenKey = "token-key";
    settings.passwordIterations = 200000;
    AccountDesk desk(store, settings);
    const int64_t now = 1000000;
    std::vector<std::string> accounts;
    for (int i = 0; i < 10; ++i)
    {
        accounts.push_back("wren" + std::to_string(i));
        std::string why;
        ASSERT_EQ(desk.Answer(Form(kRegisterKind, "Secret9", accounts.back()), kAddress, now, why).code, kCodeSignedIn);
    }
    // Codes of forms sent at once from the address, each on a thread of its own as connections are.
    auto burst = [&](const std::vector<std::string>& names, const char* address) {
        std::vector<int> codes(names.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < names.size(); ++i)
            threads.emplace_back([&, i] {
                std::string why;
                codes[i] = desk.Answer(Form(kPlainVerifyKind, "Wrong1", names[i]), address, now, why).code;
            });
        for (std::thread& thread : threads)
            thread.join();
        std::map<int, int> counts;
        for (int code : codes)
            ++counts[code];
        return counts;
    };
    std::map<int, int> oneAccount = burst(std::vector<std::string>(20, "wren0"), "10.0.0.1");
    EXPECT_EQ(oneAccount[kCodeWrongPassword], kFailuresBeforeLock);
    EXPECT_EQ(oneAccount[kCodeAccountLocked], 20 - kFailuresBeforeLock);

    std::vector<std::string> spread;
    for (int round = 0; round < 4; ++round)
        spread.insert(spread.end(), accounts.begin() + 1, accounts.end());
    std::map<int, int> oneAddress = burst(spread, "10.0.0.2");
    EXPECT_EQ(oneAddress[kCodeWrongPassword], settings.limits.wrongPasswordsPerAddressMinute);
    EXPECT_EQ(oneAddress[kCodeRefused], static_cast<int>(spread.size()) - settings.limits.wrongPasswordsPerAddressMinute);
    EXPECT_GT(desk.MostDerivationsAtOnce(), 1u) << "the checks ran one at a time";
}
