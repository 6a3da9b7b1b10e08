#pragma once
// Friends and other players for the managed GameCenterPlatform: the profiles go over one by one
// by immediate calls ("ClearFriends"/"ClearUsers", "SetFriends"/"SetUser", then each photo through
// "SetFriendImage"/"SetUserImage"), and once every photo of the request has come, the finished
// signal is queued ("TriggerFriendsCallbackWrapper"(1), "TriggerUsersCallbackWrapper"). Each
// request counts its own photos.

#include <string>
#include <vector>

#include "Classes/GameCenter/GameCenterService.h"
#include "Runtime/Scripting/ScriptingTypes.h"

class PlayerWrapper
{
public:
    enum Condition { kUsers = 0, kFriends = 1 };

    // The local player's friends (condition 1).
    static void loadFriends();
    // The players of the ids (no ids: an empty list).
    static void loadUsers(const std::vector<std::string>& playerIDs, Condition condition);
    static void processUsers(const std::vector<GameCenterPlayer>& players, Condition condition);
    static void triggerCallback(Condition condition);
};

// A photo the service loaded as a managed texture, with the service's messages: the placeholder
// when it failed without a picture, the cached picture ("Using cached image") when it failed
// with one.
ScriptingObject* TextureFromLoadedPhoto(const GameCenterImagePtr& image, const GameCenterErrorPtr& error);
