// Scripts the native-to-script tests attach to game objects; each records what arrives in Trace.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Runtime.InteropServices;
using TarnuEngine;
using TarnuEngine.SocialPlatforms;
using TarnuEngine.SocialPlatforms.GameCenter;

namespace ScriptBridgeFixtures
{
    public static class Trace
    {
        static readonly List<string> events = new List<string>();

        public static void Add(string entry) { events.Add(entry); }

        // The entries so far joined by ",", and a fresh start.
        public static string Take()
        {
            string text = string.Join(",", events.ToArray());
            events.Clear();
            return text;
        }

        // "null", "i:<int>", "f:<float>", "s:<text>", "[<element>;...]".
        public static string Describe(object value)
        {
            if (value == null)
                return "null";
            if (value is int)
                return "i:" + ((int)value).ToString(CultureInfo.InvariantCulture);
            if (value is float)
                return "f:" + ((float)value).ToString(CultureInfo.InvariantCulture);
            if (value is string)
                return "s:" + value;
            object[] array = value as object[];
            if (array == null)
                return "?" + value.GetType().Name;
            string[] parts = new string[array.Length];
            for (int i = 0; i < array.Length; ++i)
                parts[i] = Describe(array[i]);
            return "[" + string.Join(";", parts) + "]";
        }
    }

    // Stands for the game's "Global" object: records every message it receives.
    public class MessageReceiver : MonoBehaviour
    {
        [DllImport("__Internal")]
        static extern void QueueScriptMessage(string objectName, string methodName, string text);

        void Receive(object value) { Trace.Add(name + ":" + Trace.Describe(value)); }
        void Ping() { Trace.Add(name + ":ping"); }

        void PelloraLoginSuccessCallback(string text) { Trace.Add("login:" + text); }
        void PelloraLogOutCallback(string text) { Trace.Add("logout:" + text); }

        // Whether the message came from the native queue, around a script's own SendMessage of it.
        void ForwardByScript()
        {
            ReportOrigin();
            SendMessage("ReportOrigin");
            ReportOrigin();
        }

        void ReportOrigin() { Trace.Add(name + ":native=" + (Application.isDeliveringNativeMessage ? "yes" : "no")); }

        // Queues a follow-up from inside delivery: it must arrive in the same pass.
        void QueueFollowUp(string text)
        {
            Trace.Add(name + ":" + text);
            QueueScriptMessage(name, "Receive", "follow-up");
        }
    }

    // Drives the social platform as a game script does; every answer lands in Trace.
    public static class SocialProbe
    {
        static readonly ISocialService platform = new GameCenterPlatform();

        static string Join<T>(T[] items)
        {
            string[] parts = new string[items.Length];
            for (int i = 0; i < items.Length; ++i)
                parts[i] = items[i] == null ? "null" : items[i].ToString();
            return "[" + string.Join(";", parts) + "]";
        }

        public static void Authenticate() { platform.Authenticate(platform.LocalPlayerGetter(), ok => Trace.Add("auth:" + ok)); }

        public static void LoadFriends()
        {
            platform.LoadFriends(platform.LocalPlayerGetter(), ok =>
                Trace.Add("friends:" + ok + ":" + Join(((LocalPlayerProfile)platform.LocalPlayerGetter()).friends)));
        }

        public static void LoadUsers(string[] ids) { platform.LoadUsers(ids, users => Trace.Add("users:" + Join(users))); }
        public static void LoadAchievements() { platform.LoadAchievements(list => Trace.Add("achievements:" + Join(list))); }

        public static void LoadAchievementDescriptions()
        {
            platform.LoadAchievementDescriptions(list => Trace.Add("descriptions:" + Join(list)));
        }

        public static void ReportProgress(string tag, string id, double percent)
        {
            platform.ReportProgress(id, percent, ok => Trace.Add(tag + ":" + ok));
        }

        public static void ReportScore(string tag, long score) { platform.ReportScore(score, "board", ok => Trace.Add(tag + ":" + ok)); }
        public static void LoadScores() { platform.LoadScores("board", scores => Trace.Add("scores:" + Join(scores))); }

        public static void ResetAchievements() { GameCenterPlatform.ResetAllAchievements(ok => Trace.Add("reset:" + ok)); }

        static LeaderboardRequest s_Board;

        public static void LoadLeaderboard(int from, int count, int timeScope)
        {
            s_Board = (LeaderboardRequest)platform.CreateLeaderboardRequest();
            s_Board.id = "board";
            s_Board.range = new TarnuEngine.SocialPlatforms.Range(from, count);
            s_Board.timeScope = timeScope;
            platform.LoadScores(s_Board, ok => Trace.Add("leaderboard:" + ok));
        }

        public static bool LeaderboardLoading() { return platform.IsLeaderboardLoading(s_Board); }

        public static string Leaderboard()
        {
            return s_Board.title + "|" + s_Board.maxRange + "|" + Join(s_Board.scores) + "|" + s_Board.localUserScore;
        }

        public static string LocalPlayer()
        {
            LocalPlayerProfile player = (LocalPlayerProfile)platform.LocalPlayerGetter();
            return player + ":" + player.authenticated + ":" + player.underage + ":" + (player.image != null ? player.image.WidthGetter() : 0);
        }

        public static bool SameLocalPlayer(object before) { return ReferenceEquals(before, platform.LocalPlayerGetter()); }
        public static object LocalPlayerObject() { return platform.LocalPlayerGetter(); }

        // The defaults of new data objects.
        public static string Defaults()
        {
            LeaderboardRequest board = new LeaderboardRequest();
            ScoreRecord local = (ScoreRecord)board.localUserScore;
            PlayerProfile profile = new PlayerProfile();
            LocalPlayerProfile localPlayer = new LocalPlayerProfile();
            return board.range.from + "," + board.range.count + "," + board.userScope + "," + board.timeScope + "," + board.scores.Length +
                   "," + board.UserFilterGetter().Length + "," + local.value + "," + local.rank + "," + local.userID +
                   "|" + new AchievementRecord() + "|" + profile + "," + profile.image.WidthGetter() + "x" + profile.image.HeightGetter() +
                   "|" + localPlayer.authenticated + "," + localPlayer.underage + "," + localPlayer.friends.Length;
        }
    }
}
