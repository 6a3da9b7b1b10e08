// The form route's sign-ins under guessing and account making: wrong passwords and new accounts
// are limited per connection and per address with a clear refusal, the key derivations run beside
// the serving thread so that a heartbeat is not kept waiting behind them, and a hash made at an
// older cost still signs in and is made again at today's.
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"

using namespace socket_struct;

namespace
{

using Clock = std::chrono::steady_clock;

void SendSignIn(GamePlayer& player, const std::string& account, const std::string& password)
{
    SocketStruct011 login;
    login.set_field1(account);
    login.set_field2(password);
    player.Send(10102, login);
}

// The code of the sign-in's refusal, 0 when it was answered with the account.
int32_t SignInRefusal(GamePlayer& player, const std::string& account, const std::string& password)
{
    SendSignIn(player, account, password);
    if (!player.Saw(10102, 5s))
        return player.AwaitRefusal();
    EXPECT_TRUE(player.Await(10102) && player.Await(10103) && player.Await(10105)) << account;
    return 0;
}

int64_t StoredIterations(const std::string& path, const std::string& account)
{
    gameserver::Database db;
    std::string error;
    if (!db.Open(path, error))
        return -1;
    gameserver::Statement* s = db.Prepare("SELECT iterations FROM accounts WHERE name = ?1");
    return s && s->Bind(1, account).Step() ? s->Int(0) : -1;
}

} // namespace

TEST(GameSignInLimits, WrongPasswordsAreLimitedPerConnectionAndPerAddress)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().passwordIterations = 1000;
    world.Options().signInLimits.wrongPasswordsPerConnection = 3;
    world.Options().signInLimits.wrongPasswordsPerAddressMinute = 5;
    ASSERT_TRUE(world.Start());
    {
        GamePlayer owner(world.Port());
        ASSERT_TRUE(owner.SignIn("wren", "right"));
    }
    GamePlayer guesser(world.Port());
    for (int guess = 0; guess < 3; ++guess)
        EXPECT_EQ(SignInRefusal(guesser, "wren", "guess" + std::to_string(guess)), gameserver::kCodeWrongPassword);
    // The connection has had its guesses: even the right password is refused, and it is closed.
    EXPECT_EQ(SignInRefusal(guesser, "wren", "right"), gameserver::kCodeTryLater);
    EXPECT_TRUE(guesser.Link().WaitClosed());

    // Another connection from the same address has the address's two guesses left of five.
    GamePlayer second(world.Port());
    EXPECT_EQ(SignInRefusal(second, "wren", "guess3"), gameserver::kCodeWrongPassword);
    EXPECT_EQ(SignInRefusal(second, "wren", "guess4"), gameserver::kCodeWrongPassword);
    EXPECT_EQ(SignInRefusal(second, "wren", "right"), gameserver::kCodeTryLater);
    GamePlayer third(world.Port());
    EXPECT_EQ(SignInRefusal(third, "wren", "right"), gameserver::kCodeTryLater) << "the address waits for its allowance";
}

TEST(GameSignInLimits, NewAccountsAreLimitedPerConnectionAndPerAddress)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().passwordIterations = 1000;
    world.Options().signInLimits.accountsPerConnection = 2;
    world.Options().signInLimits.accountsPerAddressMinute = 3;
    ASSERT_TRUE(world.Start());
    GamePlayer maker(world.Port());
    EXPECT_EQ(SignInRefusal(maker, "one", "pw"), 0);
    EXPECT_EQ(SignInRefusal(maker, "two", "pw"), 0);
    EXPECT_EQ(SignInRefusal(maker, "three", "pw"), gameserver::kCodeTryLater);
    EXPECT_EQ(SignInRefusal(maker, "one", "pw"), 0) << "an account made signs in again";
    GamePlayer other(world.Port());
    EXPECT_EQ(SignInRefusal(other, "three", "pw"), 0);
    EXPECT_EQ(SignInRefusal(other, "four", "pw"), gameserver::kCodeTryLater) << "the address's three this minute";
    EXPECT_EQ(SignInRefusal(other, "two", "pw"), 0);
}

// Sent all at once, from as many connections of one address, wrong passwords are checked no more
// often than the address's allowance (and what it refills meanwhile): the rest are refused before
// any key derivation starts.
TEST(GameSignInLimits, ABurstOfWrongPasswordsIsCheckedNoMoreThanTheAllowance)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().passwordIterations = 200000;
    const int allowance = world.Options().signInLimits.wrongPasswordsPerAddressMinute;
    ASSERT_TRUE(world.Start());
    {
        GamePlayer owner(world.Port());
        ASSERT_TRUE(owner.SignIn("wren", "right"));
    }
    std::vector<std::unique_ptr<GamePlayer>> guessers;
    for (int i = 0; i < 400; ++i)
        guessers.push_back(std::make_unique<GamePlayer>(world.Port()));
    Clock::time_point sent = Clock::now();
    for (size_t i = 0; i < guessers.size(); ++i)
        SendSignIn(*guessers[i], "wren", "guess" + std::to_string(i));
    int checked = 0, refused = 0;
    for (auto& guesser : guessers)
    {
        int32_t code = guesser->AwaitRefusal(60s);
        checked += code == gameserver::kCodeWrongPassword;
        refused += code == gameserver::kCodeTryLater;
    }
    double minutes = std::chrono::duration<double>(Clock::now() - sent).count() / 60;
    EXPECT_EQ(checked + refused, 400);
    EXPECT_LE(checked, allowance + static_cast<int>(allowance * minutes) + 1) << "checks started beyond the allowance";
    EXPECT_GE(checked, allowance);
}

// At today's cost each derivation takes a tenth of a second or more: eight sign-ins at once are
// derived beside the serving thread, and a heartbeat sent after them is answered long before they are.
TEST(GameSignInLimits, KeyDerivationsDoNotHoldUpTheServingThread)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    std::vector<std::unique_ptr<GamePlayer>> arriving;
    for (int i = 0; i < 8; ++i)
        arriving.push_back(std::make_unique<GamePlayer>(world.Port()));
    GamePlayer beating(world.Port());
    ASSERT_TRUE(beating.Link().Connected());
    Clock::time_point sent = Clock::now();
    for (size_t i = 0; i < arriving.size(); ++i)
        SendSignIn(*arriving[i], "arrival" + std::to_string(i), "pw");
    beating.SendEmpty(10118);
    ASSERT_TRUE(beating.Await(10118, nullptr, 30s));
    Clock::duration beat = Clock::now() - sent;
    for (auto& player : arriving)
        ASSERT_TRUE(player->Await(10102, nullptr, 30s));
    Clock::duration signIns = Clock::now() - sent;
    EXPECT_LT(beat * 2, signIns) << "the heartbeat waited for the derivations";
}

TEST(GameSignInLimits, AnOlderCostsHashSignsInAndIsMadeAgainAtTodays)
{
    TempFolder folder;
    const std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    world.Options().passwordIterations = 20000;
    ASSERT_TRUE(world.Start());
    {
        GamePlayer early(world.Port());
        ASSERT_TRUE(early.SignIn("early", "pw"));
    }
    world.Stop();
    EXPECT_EQ(StoredIterations(path, "early"), 20000);
    world.Options().passwordIterations = gameserver::kPasswordIterations;
    ASSERT_TRUE(world.Start());
    {
        GamePlayer wrong(world.Port());
        EXPECT_EQ(SignInRefusal(wrong, "early", "not it"), gameserver::kCodeWrongPassword);
        GamePlayer later(world.Port());
        ASSERT_TRUE(later.SignIn("early", "pw"));
    }
    world.Stop();
    EXPECT_EQ(StoredIterations(path, "early"), gameserver::kPasswordIterations);
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    EXPECT_TRUE(again.SignIn("early", "pw"));
}

// One account's token opens no more than a few live connections, the signed-in connections together
// leave room for new players' sign-ins, and a signed-in connection that has gone silent is closed
// while one that beats stays.
TEST(GameSignInLimits, ATokenHoldsAFewConnectionsAndTheSilentAreClosed)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().passwordIterations = 1000;
    world.Options().signedInConnections = 5;
    world.Options().idleDeadlineMs = 3000;
    const int cap = world.Options().connectionsPerAccount;
    ASSERT_TRUE(world.Start());
    std::vector<std::unique_ptr<GamePlayer>> held;
    held.push_back(std::make_unique<GamePlayer>(world.Port()));
    SendSignIn(*held[0], "wren", "pw");
    SocketStruct285 signedIn;
    ASSERT_TRUE(held[0]->Await(10102, &signedIn));
    auto gameSignIn = [&](GamePlayer& player) {
        SocketStruct013 game;
        game.set_field1(signedIn.field1());
        game.set_field2(signedIn.field2());
        player.Send(10104, game);
        return player.Saw(10104, 3s) ? 0 : player.AwaitRefusal();
    };
    for (int i = 1; i < cap; ++i)
    {
        held.push_back(std::make_unique<GamePlayer>(world.Port()));
        EXPECT_EQ(gameSignIn(*held.back()), 0) << "connection " << i + 1;
    }
    GamePlayer overCap(world.Port());
    EXPECT_EQ(gameSignIn(overCap), gameserver::kCodeTryLater) << "the token's connection past the cap";
    GamePlayer newcomer(world.Port());
    EXPECT_EQ(SignInRefusal(newcomer, "ash", "pw"), 0) << "a new player beside the held connections";
    GamePlayer second(world.Port());
    EXPECT_EQ(SignInRefusal(second, "birch", "pw"), 0);
    GamePlayer third(world.Port());
    EXPECT_EQ(SignInRefusal(third, "cedar", "pw"), gameserver::kCodeTryLater) << "past the room for signed-in connections";

    // The newcomer beats; the token's connections say nothing and are let go.
    Clock::time_point until = Clock::now() + 10s;
    bool silentClosed = false;
    while (!silentClosed && Clock::now() < until)
    {
        newcomer.SendEmpty(10118);
        ASSERT_TRUE(newcomer.Await(10118)) << "the beating connection was closed";
        silentClosed = held[0]->Link().WaitClosed(250ms);
    }
    EXPECT_TRUE(silentClosed);
    for (auto& player : held)
        EXPECT_TRUE(player->Link().WaitClosed(5s));
    GamePlayer later(world.Port());
    EXPECT_EQ(SignInRefusal(later, "cedar", "pw"), 0) << "room again once the silent are gone";
}
