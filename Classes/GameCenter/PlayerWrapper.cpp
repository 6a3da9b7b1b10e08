/*
 * Loads player lists and hands them to the managed platform in three steps: announce the count,
 * set the records by index, then fill in the photos. loadFriends and loadUsers meet in
 * processUsers, and triggerCallback picks the signal that ends a request. The photo completions
 * share one counter that belongs to their own request, so overlapping requests don't disturb each
 * other's count.
 */
#include "Classes/GameCenter/PlayerWrapper.h"

#include <atomic>
#include <memory>

#include "Classes/GameCenter/GameCenterCallbackQueue.h"
#include "Classes/GameCenter/GameCenterManaged.h"
#include "Classes/GameCenter/GameCenterRecords.h"
#include "Classes/GameCenter/GameCenterSupport.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr int kNoProfilePhotoErrorCode = 3;

const char* ClearName(PlayerWrapper::Condition condition) { return condition == PlayerWrapper::kFriends ? "ClearFriends" : "ClearUsers"; }
const char* SetName(PlayerWrapper::Condition condition) { return condition == PlayerWrapper::kFriends ? "SetFriends" : "SetUser"; }
const char* ImageName(PlayerWrapper::Condition condition)
{
    return condition == PlayerWrapper::kFriends ? "SetFriendImage" : "SetUserImage";
}
}

// The error only adds log lines; the picture decides the texture. A null image without an error
// therefore gives the placeholder too.
ScriptingObject* TextureFromLoadedPhoto(const GameCenterImagePtr& image, const GameCenterErrorPtr& error)
{
    if (error != nullptr)
    {
        PrintToConsole("Failed to download image: %s\n", error->description.c_str());
        if (error->domain == kGameCenterErrorDomain && error->code == kNoProfilePhotoErrorCode)
            PrintToConsole("The user probably does not have a profile photo set up\n");
        if (image == nullptr)
            return NewGameCenterPlaceholderImage();
        PrintToConsole("Using cached image\n");
    }
    return image != nullptr ? TextureFromGameCenterImage(*image) : NewGameCenterPlaceholderImage();
}

void PlayerWrapper::loadFriends()
{
    // The error is dropped: a failure that delivers no ids takes the empty path of loadUsers,
    // which clears the friends and still signals.
    GameCenterSupport::Get().Service().LoadFriendIDs([](std::vector<std::string> ids, GameCenterErrorPtr) {
        loadUsers(ids, kFriends);
    });
}

void PlayerWrapper::loadUsers(const std::vector<std::string>& playerIDs, Condition condition)
{
    // No ids: the list becomes empty ("ClearFriends"(0)) before the signal, as with no players.
    if (playerIDs.empty())
        return processUsers({}, condition);
    GameCenterSupport::Get().Service().LoadPlayers(playerIDs, [condition](std::vector<GameCenterPlayer> players, GameCenterErrorPtr error) {
        ScopedScriptingAttach attach;
        if (!attach.CanCall())
            return;
        // No clear call goes out here, so the managed list is left as it was and only the signal
        // is sent.
        if (error != nullptr || players.empty())
        {
            PrintToConsole("Error while loading user list\n");
            return triggerCallback(condition);
        }
        processUsers(players, condition);
    });
}

void PlayerWrapper::processUsers(const std::vector<GameCenterPlayer>& players, Condition condition)
{
    GameCenterSupport& support = GameCenterSupport::Get();
    const bool loadsPhotos = support.SystemVersionAtLeast("5.0");
    int32_t count = static_cast<int32_t>(players.size());
    // A value argument is passed as the address of a local; the photo completion below passes its
    // texture as the object itself.
    void* clearArguments[] = { &count };
    CallGameCenterPlatform(ClearName(condition), clearArguments);
    for (int32_t i = 0; i < count && GameCenterRecordLayoutsMatch(); ++i)
    {
        GcUserProfileData record = MakeUserProfileData(players[i], loadsPhotos ? nullptr : NewGameCenterPlaceholderImage());
        int32_t index = i;
        void* arguments[] = { &record, &index };
        CallGameCenterPlatform(SetName(condition), arguments);
    }
    // Without photos to wait for, no completion will count down, so the signal has to be queued
    // here.
    if (players.empty() || !loadsPhotos)
        return triggerCallback(condition);

    // This request's photos: the last one to come sends the signal.
    auto remaining = std::make_shared<std::atomic<int>>(count);
    for (int32_t i = 0; i < count; ++i)
    {
        support.Service().LoadPlayerPhoto(players[i].playerID, [remaining, condition, i](GameCenterImagePtr image, GameCenterErrorPtr error) {
            ScopedScriptingAttach attach;
            if (!attach.CanCall())
                return;
            MonoObject* texture = TextureFromLoadedPhoto(image, error);
            int32_t index = i;
            void* arguments[] = { texture, &index };
            CallGameCenterPlatform(ImageName(condition), arguments);
            // The atomic decrement lets just one completion see zero: with three photos the
            // counter goes 2, 1, 0, in whatever order they arrive. The captured shared pointer
            // keeps the counter alive after processUsers has returned.
            if (--*remaining == 0)
                triggerCallback(condition);
        });
    }
}

void PlayerWrapper::triggerCallback(Condition condition)
{
    if (condition == kFriends)
        QueueGameCenterCallback("TriggerFriendsCallbackWrapper", 1);
    else
        QueueGameCenterCallbackNoArgument("TriggerUsersCallbackWrapper");
}
