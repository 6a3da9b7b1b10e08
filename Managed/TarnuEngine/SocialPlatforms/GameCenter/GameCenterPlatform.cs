// The device's Game Center service for scripts. Each request keeps its callback and starts the work
// through an internal call; the native layer answers later by calling the static entry points
// below by name, on the main thread. Answers of one kind come in the order the requests were made,
// so every kind keeps its callbacks in a first-in, first-out queue: each answer goes to its own
// request's callback.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace TarnuEngine.SocialPlatforms.GameCenter
{
    /// <summary>The social service of the platform: the local player, friends, achievements and leaderboards. Answers of one kind come in request order, each to its own request's callback.</summary>
    public class GameCenterPlatform : ISocialService
    {
        struct PendingLeaderboard
        {
            public GcLeaderboard leaderboard;
            public Action<bool> callback;
        }

        static readonly Queue<Action<bool>> s_AuthenticateCallbacks = new Queue<Action<bool>>();
        static readonly Queue<Action<bool>> s_FriendsCallbacks = new Queue<Action<bool>>();
        static readonly Queue<Action<IAchievementDescription[]>> s_AchievementDescriptionLoaderCallbacks =
            new Queue<Action<IAchievementDescription[]>>();
        static readonly Queue<Action<IAchievement[]>> s_AchievementLoaderCallbacks = new Queue<Action<IAchievement[]>>();
        static readonly Queue<Action<bool>> s_ProgressCallbacks = new Queue<Action<bool>>();
        static readonly Queue<Action<bool>> s_ScoreCallbacks = new Queue<Action<bool>>();
        static readonly Queue<Action<IScore[]>> s_ScoreLoaderCallbacks = new Queue<Action<IScore[]>>();
        static readonly Queue<PendingLeaderboard> s_LeaderboardCallbacks = new Queue<PendingLeaderboard>();
        static readonly Queue<Action<IUserProfile[]>> s_UsersCallbacks = new Queue<Action<IUserProfile[]>>();
        static readonly Queue<Action<bool>> s_ResetAchievements = new Queue<Action<bool>>();
        static AchievementDescriptionRecord[] s_AchievementDescriptions;
        static PlayerProfile[] s_Friends;
        static PlayerProfile[] s_Users;
        static LocalPlayerProfile s_LocalUser;
        static readonly List<GcLeaderboard> s_Leaderboards;

        const string NotAuthenticatedText = "Game Center: the local user must be authenticated first.";

        static GameCenterPlatform()
        {
            s_AchievementDescriptions = new AchievementDescriptionRecord[0];
            s_Friends = new PlayerProfile[0];
            s_Users = new PlayerProfile[0];
            s_Leaderboards = new List<GcLeaderboard>();
        }

        /// <summary>Does nothing: scripts make one instance and use it through ISocialService.</summary>
        public GameCenterPlatform() {}

        // ---- The social service ----

        /// <summary>The local player, the same object for the whole process; filled from the platform once it is authenticated.</summary>
        public ILocalPlayer LocalPlayerGetter() { return LocalPlayer(); }

        /// <summary>Loads the profiles of the users; the callback gets them (an empty array at once when the local player is not authenticated).</summary>
        public void LoadUsers(string[] userIDs, Action<IUserProfile[]> callback)
        {
            if (!RequireAuthentication())
            {
                Answer(callback, new PlayerProfile[0]);
                return;
            }
            s_UsersCallbacks.Enqueue(callback);
            Internal_LoadUsers(userIDs);
        }

        /// <summary>Reports the achievement's progress in percent; the callback gets whether it was stored (false at once when not authenticated).</summary>
        public void ReportProgress(string achievementID, double progress, Action<bool> callback)
        {
            if (!RequireAuthentication())
            {
                Answer(callback, false);
                return;
            }
            s_ProgressCallbacks.Enqueue(callback);
            Internal_ReportProgress(achievementID, progress);
        }

        /// <summary>Loads the descriptions of the game's achievements; the callback gets them (an empty array at once when not authenticated).</summary>
        public void LoadAchievementDescriptions(Action<IAchievementDescription[]> callback)
        {
            if (!RequireAuthentication())
            {
                Answer(callback, new AchievementDescriptionRecord[0]);
                return;
            }
            s_AchievementDescriptionLoaderCallbacks.Enqueue(callback);
            Internal_LoadAchievementDescriptions();
        }

        /// <summary>Loads the local player's achievements; the callback gets them (an empty array at once when not authenticated).</summary>
        public void LoadAchievements(Action<IAchievement[]> callback)
        {
            if (!RequireAuthentication())
            {
                Answer(callback, new AchievementRecord[0]);
                return;
            }
            s_AchievementLoaderCallbacks.Enqueue(callback);
            Internal_LoadAchievements();
        }

        /// <summary>A new achievement record with the default id at 0 percent.</summary>
        public IAchievement CreateAchievementRecord() { return new AchievementRecord(); }

        /// <summary>Reports the score to the leaderboard; the callback gets whether it was stored (false at once when not authenticated).</summary>
        public void ReportScore(long score, string board, Action<bool> callback)
        {
            if (!RequireAuthentication())
            {
                Answer(callback, false);
                return;
            }
            s_ScoreCallbacks.Enqueue(callback);
            Internal_ReportScore(score, board);
        }

        /// <summary>Loads the scores of the leaderboard; the callback gets them (an empty array at once when not authenticated).</summary>
        public void LoadScores(string leaderboardID, Action<IScore[]> callback)
        {
            if (!RequireAuthentication())
            {
                Answer(callback, new ScoreRecord[0]);
                return;
            }
            s_ScoreLoaderCallbacks.Enqueue(callback);
            Internal_LoadScores(leaderboardID);
        }

        /// <summary>A new leaderboard request with its defaults: the first 10 ranks, all players, all time.</summary>
        public ILeaderboardRequest CreateLeaderboardRequest() { return new LeaderboardRequest(); }

        /// <summary>Shows the platform's achievements screen.</summary>
        public void ShowAchievementsUI() { Internal_ShowAchievementsUI(); }

        /// <summary>Shows the platform's leaderboard screen.</summary>
        public void ShowLeaderboardUI() { Internal_ShowLeaderboardUI(); }

        /// <summary>Signs the local player in; the callback gets whether it succeeded. The player argument is not used.</summary>
        public void Authenticate(ILocalPlayer user, Action<bool> callback)
        {
            s_AuthenticateCallbacks.Enqueue(callback);
            Internal_Authenticate();
        }

        /// <summary>Loads the local player's friends into its friends list; the callback gets whether it succeeded. The player argument is not used.</summary>
        public void LoadFriends(ILocalPlayer user, Action<bool> callback)
        {
            s_FriendsCallbacks.Enqueue(callback);
            Internal_LoadFriends();
        }

        /// <summary>Loads the scores the request selects into it; the callback gets whether it succeeded (false at once when not authenticated). The request must be a LeaderboardRequest.</summary>
        public void LoadScores(ILeaderboardRequest board, Action<bool> callback)
        {
            if (!RequireAuthentication())
            {
                Answer(callback, false);
                return;
            }
            LeaderboardRequest request = (LeaderboardRequest)board;
            GcLeaderboard leaderboard = new GcLeaderboard(request);
            s_Leaderboards.Add(leaderboard);
            s_LeaderboardCallbacks.Enqueue(new PendingLeaderboard { leaderboard = leaderboard, callback = callback });
            string[] userIDs = request.UserFilterGetter();
            if (userIDs.Length > 0)
                leaderboard.Internal_LoadScoresWithUsers(request.id, request.timeScope, userIDs);
            else
                leaderboard.Internal_LoadScores(request.id, request.range.from, request.range.count, request.userScope, request.timeScope);
        }

        /// <summary>True while the request's scores are loading; false when not authenticated or when the request was never loaded.</summary>
        public bool IsLeaderboardLoading(ILeaderboardRequest board)
        {
            if (!RequireAuthentication())
                return false;
            foreach (GcLeaderboard leaderboard in s_Leaderboards)
            {
                if (leaderboard.Serves(board as LeaderboardRequest))
                    return leaderboard.Loading();
            }
            return false;
        }

        /// <summary>Resets all the local player's achievements; the callback gets whether it succeeded.</summary>
        public static void ResetAllAchievements(Action<bool> callback)
        {
            s_ResetAchievements.Enqueue(callback);
            Internal_ResetAllAchievements();
        }

        /// <summary>Whether the platform shows its own banner when an achievement is completed.</summary>
        public static void ShowDefaultAchievementBanner(bool value) { Internal_ShowDefaultAchievementBanner(value); }

        /// <summary>Shows the platform's screen of one leaderboard for the time scope.</summary>
        public static void ShowSpecificLeaderboardUI(string leaderboardID, int timeScope)
        {
            Internal_ShowSpecificLeaderboardUI(leaderboardID, timeScope);
        }

        // ---- Entry points of the native layer ----

        static void AuthenticateCallbackWrapper(int result)
        {
            Action<bool> callback = Next(s_AuthenticateCallbacks);
            if (callback == null)
                return;
            PopulateLocalPlayer();
            callback(result == 1);
        }

        static void ClearFriends(int count) { ResizeUserArray(ref s_Friends, count); }
        static void ClearUsers(int count) { ResizeUserArray(ref s_Users, count); }
        static void SetFriends(GcUserProfileData data, int index) { data.StoreInArray(ref s_Friends, index); }
        static void SetUser(GcUserProfileData data, int index) { data.StoreInArray(ref s_Users, index); }
        static void SetFriendImage(Texture2D image, int index) { SetUserImageSafely(ref s_Friends, image, index); }
        static void SetUserImage(Texture2D image, int index) { SetUserImageSafely(ref s_Users, image, index); }

        // The friends result: queued after friends were loaded, or answered at once without a player.
        static void TriggerFriendsCallbackWrapper(int result)
        {
            if (s_Friends != null)
                LocalPlayer().SetFriends(s_Friends);
            Action<bool> callback = Next(s_FriendsCallbacks);
            if (callback != null)
                callback(result == 1);
        }

        static void FriendsCallbackWrapper(int result) { TriggerFriendsCallbackWrapper(result); }

        static void TriggerUsersCallbackWrapper()
        {
            Action<IUserProfile[]> callback = Next(s_UsersCallbacks);
            if (callback != null)
                callback(s_Users);
        }

        static void ClearAchievementDescriptions(int count)
        {
            if (s_AchievementDescriptions == null || s_AchievementDescriptions.Length != count)
                s_AchievementDescriptions = new AchievementDescriptionRecord[count];
        }

        static void SetAchievementDescription(GcAchievementDescriptionData data, int index)
        {
            if (index < 0 || index >= s_AchievementDescriptions.Length)
            {
                Debug.LogMessage("Achievement description index out of range: " + index);
                return;
            }
            s_AchievementDescriptions[index] = data.ToDescriptionRecord();
        }

        static void SetAchievementDescriptionImage(Texture2D texture, int index)
        {
            if (index < 0 || index >= s_AchievementDescriptions.Length)
            {
                Debug.LogMessage("Achievement description image index out of range: " + index);
                return;
            }
            if (s_AchievementDescriptions[index] != null)
                s_AchievementDescriptions[index].SetImage(texture);
        }

        static void TriggerAchievementDescriptionCallback()
        {
            if (s_AchievementDescriptions == null)
                return;
            Action<IAchievementDescription[]> callback = Next(s_AchievementDescriptionLoaderCallbacks);
            if (callback == null)
                return;
            if (s_AchievementDescriptions.Length == 0)
                Debug.LogMessage("No achievement descriptions returned");
            callback(s_AchievementDescriptions);
        }

        static void AchievementCallbackWrapper(GcAchievementData[] result)
        {
            Action<IAchievement[]> callback = Next(s_AchievementLoaderCallbacks);
            if (callback == null)
                return;
            if (result.Length == 0)
                Debug.LogMessage("No achievements returned");
            AchievementRecord[] achievements = new AchievementRecord[result.Length];
            for (int i = 0; i < result.Length; ++i)
                achievements[i] = result[i].ToAchievementRecord();
            callback(achievements);
        }

        static void ProgressCallbackWrapper(bool success) { Answer(Next(s_ProgressCallbacks), success); }
        static void ScoreCallbackWrapper(bool success) { Answer(Next(s_ScoreCallbacks), success); }

        static void ScoreLoaderCallbackWrapper(GcScoreData[] result)
        {
            Action<IScore[]> callback = Next(s_ScoreLoaderCallbacks);
            if (callback == null)
                return;
            ScoreRecord[] scores = new ScoreRecord[result.Length];
            for (int i = 0; i < result.Length; ++i)
                scores[i] = result[i].ToScoreRecord();
            callback(scores);
        }

        // The oldest leaderboard load is answered: it leaves the list and lets go of its native request.
        static void LeaderboardCallbackWrapper(bool success)
        {
            if (s_LeaderboardCallbacks.Count == 0)
                return;
            PendingLeaderboard pending = s_LeaderboardCallbacks.Dequeue();
            s_Leaderboards.Remove(pending.leaderboard);
            pending.leaderboard.Dispose();
            Answer(pending.callback, success);
        }

        static void TriggerResetAchievementCallback(bool result) { Answer(Next(s_ResetAchievements), result); }

        // ---- Helpers ----

        // The one local player, filled on the first read after sign-in.
        static LocalPlayerProfile LocalPlayer()
        {
            if (s_LocalUser == null)
                s_LocalUser = new LocalPlayerProfile();
            if (Internal_Authenticated() && s_LocalUser.id == SocialTexts.DefaultPlayerID)
                PopulateLocalPlayer();
            return s_LocalUser;
        }

        static bool RequireAuthentication()
        {
            if (!((ILocalPlayer)LocalPlayer()).authenticated)
            {
                Debug.LogMessage(NotAuthenticatedText);
                return false;
            }
            return true;
        }

        static void PopulateLocalPlayer()
        {
            if (s_LocalUser == null)
                s_LocalUser = new LocalPlayerProfile();
            LocalPlayerProfile user = s_LocalUser;
            user.SetAuthenticated(Internal_Authenticated());
            user.SetUserName(Internal_UserName());
            user.SetUserID(Internal_UserID());
            user.SetUnderage(Internal_Underage());
            user.SetImage(Internal_UserImage());
        }

        static void ResizeUserArray(ref PlayerProfile[] array, int count)
        {
            if (array == null || array.Length != count)
                array = new PlayerProfile[count];
        }

        static void SetUserImageSafely(ref PlayerProfile[] array, Texture2D texture, int index)
        {
            if (array == null || index < 0 || index >= array.Length)
            {
                Debug.LogMessage("Failed to set the user image: index " + index + " is out of range.");
                Debug.LogMessage("The user list holds " + (array != null ? array.Length : 0) + " users.");
                return;
            }
            if (array[index] != null)
                array[index].SetImage(texture);
        }

        static T Next<T>(Queue<T> callbacks) where T : class
        {
            return callbacks.Count > 0 ? callbacks.Dequeue() : null;
        }

        static void Answer<T>(Action<T> callback, T value)
        {
            if (callback != null)
                callback(value);
        }

        // ---- Internal calls ----

        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_Authenticate();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern bool Internal_Authenticated();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern string Internal_UserName();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern string Internal_UserID();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern bool Internal_Underage();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern Texture2D Internal_UserImage();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_LoadFriends();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_LoadAchievementDescriptions();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_LoadAchievements();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_ReportProgress(string id, double progress);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_ReportScore(long score, string category);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_LoadScores(string category);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_ShowAchievementsUI();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_ShowLeaderboardUI();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_LoadUsers(string[] userIds);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_ResetAllAchievements();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_ShowDefaultAchievementBanner(bool value);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_ShowSpecificLeaderboardUI(string leaderboardID, int timeScope);
    }
}
