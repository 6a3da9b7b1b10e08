/*
 * Loads one leaderboard's scores and writes them into its managed object. The request and its
 * pending completion share a state object, so the owner may release the request while a load is
 * still running. The state's mutex orders release against delivery: a released request delivers
 * nothing, and a delivery in progress finishes before another thread can free the handle.
 */
#include "Classes/GameCenter/LeaderboardRequest.h"

#include "Classes/GameCenter/GameCenterCallbackQueue.h"
#include "Classes/GameCenter/GameCenterManaged.h"
#include "Classes/GameCenter/GameCenterRecords.h"
#include "Classes/GameCenter/GameCenterSupport.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/Log.h"

// Shared with a running load's completion, which may outlive the request.
struct LeaderboardRequest::State
{
    RecursiveMutex mutex;
    GameCenterLeaderboardQuery query;
    // A strong GC handle, 0 once released; it keeps the managed leaderboard alive while the
    // request exists.
    uint32_t leaderboardHandle = 0;
    bool loading = false;
    bool released = false;
};

namespace
{
// Runs with the state's mutex held. The success callback is queued last, so the managed object is
// already filled when it is handled.
void DeliverResult(const GameCenterLeaderboardResult& result, MonoObject* leaderboard)
{
    PrintLoadedScores(result.scores);
    void* scores[] = { NewScoreDataArray(result.scores) };
    // Null means the record layouts differ. Leaving here reports failure before the leaderboard
    // has been touched, and keeps the unchecked record below from being used.
    if (scores[0] == nullptr)
        return QueueGameCenterCallback("LeaderboardCallbackWrapper", 0);
    CallManagedMethod(leaderboard, "SetScores", scores);
    if (result.localPlayerScore != nullptr)
    {
        GcScoreData local = MakeScoreData(*result.localPlayerScore);
        // The record is a managed value type, so its address is passed, while the score array
        // above is passed as the reference itself.
        void* arguments[] = { &local };
        CallManagedMethod(leaderboard, "SetLocalScore", arguments);
    }
    else
        PrintToConsole("No local player score found\n");
    uint32_t maxRange = result.maxRange;
    void* range[] = { &maxRange };
    CallManagedMethod(leaderboard, "SetMaxRange", range);
    void* title[] = { NewManagedStringUTF8WithLength(result.title.data(), result.title.size()) };
    CallManagedMethod(leaderboard, "SetTitle", title);
    QueueGameCenterCallback("LeaderboardCallbackWrapper", 1);
}
}

LeaderboardRequest* LeaderboardRequest::Create(ScriptingObject* leaderboard, const std::string& category, int from, int count,
                                               int playerScope, int timeScope)
{
    auto state = std::make_shared<State>();
    state->query.category = category;
    state->query.timeScope = timeScope;
    state->query.playerScope = playerScope;
    state->query.from = from;
    state->query.count = count;
    // The handle is not pinned, so the object may move; later code has to ask the handle for it
    // instead of keeping this pointer.
    state->leaderboardHandle = mono_gchandle_new(leaderboard, false);
    return new LeaderboardRequest(std::move(state));
}

LeaderboardRequest* LeaderboardRequest::CreateForPlayers(ScriptingObject* leaderboard, const std::string& category, int timeScope,
                                                         const std::vector<std::string>& playerIDs)
{
    // Asks for ranks from 1 with a count of 10 and player scope 0. The player list can be added
    // without the lock because no load has started yet.
    LeaderboardRequest* request = Create(leaderboard, category, 1, 10, 0, timeScope);
    request->m_State->query.playerIDs = playerIDs;
    return request;
}

// Accepts null. The block ends before the delete because the mutex lives in the state, which the
// delete destroys when no completion still shares it.
void LeaderboardRequest::Release(LeaderboardRequest* request)
{
    if (request == nullptr)
        return;
    {
        RecursiveMutex::AutoLock lock(request->m_State->mutex);
        request->m_State->released = true;
        if (request->m_State->leaderboardHandle != 0)
            mono_gchandle_free(request->m_State->leaderboardHandle);
        request->m_State->leaderboardHandle = 0;
    }
    delete request;
}

void LeaderboardRequest::Load()
{
    // The completion captures this pointer instead of the request, which may be deleted before the
    // answer arrives.
    std::shared_ptr<State> state = m_State;
    GameCenterLeaderboardQuery query;
    {
        RecursiveMutex::AutoLock lock(state->mutex);
        state->loading = true;
        // Copied so that the lock is not held during the service call, whose completion takes the
        // same lock and may come from another thread.
        query = state->query;
    }
    GameCenterSupport::Get().Service().LoadScores(query, [state](GameCenterLeaderboardResult result, GameCenterErrorPtr error) {
        ScopedScriptingAttach attach;
        if (!attach.CanCall())
            return;
        RecursiveMutex::AutoLock lock(state->mutex);
        // Cleared before delivery, so managed code called from there already sees the load as
        // finished. The mutex is recursive, so such code can ask on the same thread without
        // blocking itself.
        state->loading = false;
        // Tested under the lock, before the handle is used, since releasing frees it.
        if (state->released)
            return;
        if (error != nullptr)
        {
            PrintToConsole("Failed to load scores %s\n", error->description.c_str());
            return QueueGameCenterCallback("LeaderboardCallbackWrapper", 0);
        }
        DeliverResult(result, mono_gchandle_get_target(state->leaderboardHandle));
    });
}

bool LeaderboardRequest::IsLoading() const
{
    RecursiveMutex::AutoLock lock(m_State->mutex);
    return m_State->loading;
}

const GameCenterLeaderboardQuery& LeaderboardRequest::GetQuery() const
{
    // Needs no lock, as the query does not change after creation. The reference is good while the
    // request exists.
    return m_State->query;
}
