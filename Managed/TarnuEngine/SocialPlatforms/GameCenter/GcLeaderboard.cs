// One leaderboard load: the native request (its pointer read by the engine by position, first)
// and the LeaderboardRequest that the native layer's answers fill.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine.SocialPlatforms.GameCenter
{
    /// <summary>A native leaderboard load serving one leaderboard request; the platform layer fills the request's scores, local score, maximum range and title.</summary>
    public class GcLeaderboard
    {
        // Written and read by the engine only.
#pragma warning disable 169
        IntPtr m_InternalLeaderboard;
#pragma warning restore 169
        LeaderboardRequest m_GenericLeaderboard;

        internal GcLeaderboard(LeaderboardRequest board) { m_GenericLeaderboard = board; }

        /// <summary>Releases the native load.</summary>
        ~GcLeaderboard() { Dispose(); }

        internal bool Serves(LeaderboardRequest board) { return ReferenceEquals(m_GenericLeaderboard, board); }

        internal void SetScores(GcScoreData[] records)
        {
            if (m_GenericLeaderboard == null)
                return;
            ScoreRecord[] scores = new ScoreRecord[records.Length];
            for (int i = 0; i < records.Length; ++i)
                scores[i] = records[i].ToScoreRecord();
            m_GenericLeaderboard.SetScores(scores);
        }

        internal void SetLocalScore(GcScoreData record)
        {
            if (m_GenericLeaderboard != null)
                m_GenericLeaderboard.SetLocalScore(record.ToScoreRecord());
        }

        internal void SetMaxRange(uint maxRange)
        {
            if (m_GenericLeaderboard != null)
                m_GenericLeaderboard.SetMaxRange(maxRange);
        }

        internal void SetTitle(string title)
        {
            if (m_GenericLeaderboard != null)
                m_GenericLeaderboard.SetTitle(title);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern void Internal_LoadScores(string category, int from, int count, int playerScope, int timeScope);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern void Internal_LoadScoresWithUsers(string category, int timeScope, string[] userIDs);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern bool Loading();

        /// <summary>Releases and frees the native load.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Dispose();
    }
}
