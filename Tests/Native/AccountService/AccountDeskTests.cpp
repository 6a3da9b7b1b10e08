// The account service's rules over time: wrong passwords in a row lock an account for a quarter of
// an hour, a right one before that clears the count, and the lock ends on its own.
#include <gtest/gtest.h>

#include "Tests/Native/Support/TempFolder.h"
#include "Tools/AccountService/AccountDesk.h"

using namespace accountservice;

namespace
{

AccountForm Form(const std::string& kind, const std::string& password)
{
    AccountForm form;
    form.kind = kind;
    form.account = "wren";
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
    AccountDesk desk(store, "token-key", 600);
    const int64_t now = 1000000;
    std::string why;
    ASSERT_EQ(desk.Answer(Form(kRegisterKind, "Secret9"), now, why).code, kCodeSignedIn);
    for (int i = 1; i < kFailuresBeforeLock; ++i)
        EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Wrong1"), now, why).code, kCodeWrongPassword);
    EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Secret9"), now, why).code, kCodeSignedIn) << "the count starts again";

    for (int i = 0; i < kFailuresBeforeLock; ++i)
        EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Wrong1"), now, why).code, kCodeWrongPassword);
    EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Secret9"), now, why).code, kCodeAccountLocked);
    EXPECT_EQ(desk.Answer(Form(kDigestVerifyKind, Md5Hex("Secret9")), now + kLockSeconds - 1, why).code, kCodeAccountLocked);
    DeskReply unlocked = desk.Answer(Form(kDigestVerifyKind, Md5Hex("Secret9")), now + kLockSeconds, why);
    EXPECT_EQ(unlocked.code, kCodeSignedIn);
    EXPECT_FALSE(unlocked.token.empty());
    // The lock has gone with the right password: one wrong one does not bring it back.
    EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Wrong1"), now + kLockSeconds, why).code, kCodeWrongPassword);
    EXPECT_EQ(desk.Answer(Form(kPlainVerifyKind, "Secret9"), now + kLockSeconds, why).code, kCodeSignedIn);
}
