// Internal calls of TarnuEngine.SocialPlatforms.GameCenter.GameCenterPlatform and GcLeaderboard:
// each hands over to the Game Center back end (Classes/GameCenter). A GcLeaderboard keeps its
// native request's pointer in its first field, 0 for none.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/GameCenter/GameCenterOperations.h"
#include "Classes/GameCenter/LeaderboardRequest.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// Copies by length and not up to the first zero byte, so text with a zero byte inside keeps its
// full size.
std::string Text(MonoString* text)
{
    EngineString converted = ScriptingStringToEngineString(text);
    return std::string(converted.data(), converted.size());
}

// The way back from Text, also by length, so a string passes through both without being cut.
MonoString* ManagedText(const std::string& text)
{
    return NewManagedStringUTF8WithLength(text.data(), text.size());
}

// Keeps order and duplicates: an array of "a", "b", "a" gives three entries in that order.
std::vector<std::string> Texts(MonoArray* array)
{
    std::vector<std::string> texts;
    // The null test sits in the loop condition, ahead of the length call, so a null array gives an
    // empty list.
    for (uintptr_t i = 0; array != nullptr && i < mono_array_length(array); ++i)
        texts.push_back(Text(mono_array_get(array, MonoString*, i)));
    return texts;
}

// Returns nothing to the script; whether the player is signed in has to be asked for with
// Internal_Authenticated. The load and report calls below return nothing either.
void GameCenterPlatform_Internal_Authenticate() { GameCenterAuthenticate(); }
MonoBoolean GameCenterPlatform_Internal_Authenticated() { return GameCenterIsAuthenticated() ? 1 : 0; }
MonoString* GameCenterPlatform_Internal_UserName() { return ManagedText(GameCenterLocalAlias()); }
MonoString* GameCenterPlatform_Internal_UserID() { return ManagedText(GameCenterLocalPlayerID()); }
MonoBoolean GameCenterPlatform_Internal_Underage() { return GameCenterIsUnderage() ? 1 : 0; }
// The back end already supplies a managed object, so it is passed on without wrapping, unlike the
// name and id above.
MonoObject* GameCenterPlatform_Internal_UserImage() { return GameCenterLocalPlayerImage(); }
void GameCenterPlatform_Internal_LoadFriends() { GameCenterLoadFriends(); }
void GameCenterPlatform_Internal_LoadAchievementDescriptions() { GameCenterLoadAchievementDescriptions(); }
void GameCenterPlatform_Internal_LoadAchievements() { GameCenterLoadAchievements(); }
void GameCenterPlatform_Internal_ReportProgress(MonoString* id, double progress) { GameCenterReportProgress(Text(id), progress); }
// The score is 64 bits wide and comes first, while ReportProgress takes its text first; both
// orders must match the managed declarations.
void GameCenterPlatform_Internal_ReportScore(int64_t score, MonoString* category) { GameCenterReportScore(score, Text(category)); }
void GameCenterPlatform_Internal_LoadScores(MonoString* category) { GameCenterLoadScores(Text(category)); }
void GameCenterPlatform_Internal_ShowAchievementsUI() { GameCenterShowAchievementsUI(); }
// Shares its back-end function with Internal_ShowSpecificLeaderboardUI, which passes on the
// script's category and time scope; here both are fixed.
void GameCenterPlatform_Internal_ShowLeaderboardUI() { GameCenterShowLeaderboardUI(std::string(), 2); }
void GameCenterPlatform_Internal_LoadUsers(MonoArray* userIDs) { GameCenterLoadUsers(Texts(userIDs)); }
void GameCenterPlatform_Internal_ResetAllAchievements() { GameCenterResetAchievements(); }
void GameCenterPlatform_Internal_ShowDefaultAchievementBanner(MonoBoolean value) { GameCenterSetShowDefaultBanner(value != 0); }
void GameCenterPlatform_Internal_ShowSpecificLeaderboardUI(MonoString* category, int timeScope)
{
    GameCenterShowLeaderboardUI(Text(category), timeScope);
}

// Reads the field that SetRequest writes, so the two must agree on where it lies. Null means that
// no request is held.
LeaderboardRequest* Request(MonoObject* self)
{
    return static_cast<LeaderboardRequest*>(ScriptingObjectNativeRecord(self));
}

void SetRequest(MonoObject* self, LeaderboardRequest* request)
{
    // The offset is asked of the object's class at run time and not assumed, since the field lies
    // behind the runtime's object header.
    int offset = ScriptingFirstFieldOffset(mono_object_get_class(self));
    // Copies the pointer itself, not the request: sizeof(request) is the size of a pointer, 8
    // bytes on a 64-bit target. A null request therefore clears the field.
    std::memcpy(reinterpret_cast<char*>(self) + offset, &request, sizeof(request));
}

// Gives the release queue the void* signature it calls. Only LeaderboardRequest pointers may be
// queued with it, as the cast checks nothing.
void ReleaseRequest(void* request)
{
    LeaderboardRequest::Release(static_cast<LeaderboardRequest*>(request));
}

// Lets go of an earlier request of the object (it would otherwise never be freed) and loads the new one.
void StartRequest(MonoObject* self, LeaderboardRequest* request)
{
    // Must run before SetRequest, which overwrites the only pointer this object keeps to the
    // earlier request.
    if (LeaderboardRequest* earlier = Request(self))
        GetMainThreadReleaseQueue().Release(ReleaseRequest, earlier);
    // Stored before Load starts, so that Loading and Dispose can find the request from the first
    // moment of the load.
    SetRequest(self, request);
    request->Load();
}

void GcLeaderboard_Internal_LoadScores(MonoObject* self, MonoString* category, int from, int count, int playerScope, int timeScope)
{
    // The new request is created while the arguments are evaluated, before StartRequest queues the
    // earlier one, so both exist for a short time.
    StartRequest(self, LeaderboardRequest::Create(self, Text(category), from, count, playerScope, timeScope));
}

void GcLeaderboard_Internal_LoadScoresWithUsers(MonoObject* self, MonoString* category, int timeScope, MonoArray* userIDs)
{
    StartRequest(self, LeaderboardRequest::CreateForPlayers(self, Text(category), timeScope, Texts(userIDs)));
}

// Gives 0 both before the first load and after Dispose, as the field is null in both cases.
MonoBoolean GcLeaderboard_Loading(MonoObject* self)
{
    LeaderboardRequest* request = Request(self);
    return request != nullptr && request->IsLoading() ? 1 : 0;
}

// The finalizer calls this on the runtime's own thread: the release then waits for the main thread.
void GcLeaderboard_Dispose(MonoObject* self)
{
    if (LeaderboardRequest* request = Request(self))
        GetMainThreadReleaseQueue().Release(ReleaseRequest, request);
    // Clearing the field makes a second Dispose harmless: it finds null and queues nothing, so the
    // request is not released twice.
    SetRequest(self, nullptr);
}

struct Binding
{
    const char* name;
    const void* function;
};

// Each macro builds the managed name and the function name from one word, so the two cannot drift
// apart: GAME_CENTER_CALL(Internal_UserName) gives a name ending in "::Internal_UserName" and the
// function GameCenterPlatform_Internal_UserName. A new call needs its function, named with that
// prefix, and one row here.
const Binding kGameCenterCalls[] = {
#define GAME_CENTER_CALL(name) { "TarnuEngine.SocialPlatforms.GameCenter.GameCenterPlatform::" #name, \
                                 reinterpret_cast<const void*>(GameCenterPlatform_##name) }
    GAME_CENTER_CALL(Internal_Authenticate),
    GAME_CENTER_CALL(Internal_Authenticated),
    GAME_CENTER_CALL(Internal_UserName),
    GAME_CENTER_CALL(Internal_UserID),
    GAME_CENTER_CALL(Internal_Underage),
    GAME_CENTER_CALL(Internal_UserImage),
    GAME_CENTER_CALL(Internal_LoadFriends),
    GAME_CENTER_CALL(Internal_LoadAchievementDescriptions),
    GAME_CENTER_CALL(Internal_LoadAchievements),
    GAME_CENTER_CALL(Internal_ReportProgress),
    GAME_CENTER_CALL(Internal_ReportScore),
    GAME_CENTER_CALL(Internal_LoadScores),
    GAME_CENTER_CALL(Internal_ShowAchievementsUI),
    GAME_CENTER_CALL(Internal_ShowLeaderboardUI),
    GAME_CENTER_CALL(Internal_LoadUsers),
    GAME_CENTER_CALL(Internal_ResetAllAchievements),
    GAME_CENTER_CALL(Internal_ShowDefaultAchievementBanner),
    GAME_CENTER_CALL(Internal_ShowSpecificLeaderboardUI),
#undef GAME_CENTER_CALL
#define LEADERBOARD_CALL(name) { "TarnuEngine.SocialPlatforms.GameCenter.GcLeaderboard::" #name, \
                                 reinterpret_cast<const void*>(GcLeaderboard_##name) }
    LEADERBOARD_CALL(Internal_LoadScores),
    LEADERBOARD_CALL(Internal_LoadScoresWithUsers),
    LEADERBOARD_CALL(Loading),
    LEADERBOARD_CALL(Dispose),
#undef LEADERBOARD_CALL
};
}

void RegisterTarnuEngineGameCenterBindings()
{
    for (const Binding& binding : kGameCenterCalls)
        RegisterInternalCall(binding.name, binding.function);
}
