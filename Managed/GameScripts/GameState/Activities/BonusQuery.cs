// The bonus-state request (10503) as the screens send it: the full list (-1) and claims (a bonus id)
// go out at most once per frame each; the claimable query (0) goes out only while the claimable
// state is unknown (never answered, or changed since its last answer), not while an earlier one
// still awaits its answer, and at most once per frame. The hub marks the answers; claims mark the
// state changed. Refresh loops that ask on every pass thus cost one request per change.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.Net;

namespace GameScripts.GameState.Activities
{
    public static class BonusQuery
    {
        public const int FullList = -1;
        public const int Claimable = 0;

        static bool claimableKnown;
        static bool claimablePending;
        static readonly Dictionary<int, int> sentFrames = new Dictionary<int, int>();

        // True when the request was sent.
        public static bool Ask(int value)
        {
            if (value == Claimable && (claimableKnown || claimablePending))
                return false;
            int frame = GameDataClock.frameCount(), sentAt;
            if (sentFrames.TryGetValue(value, out sentAt) && sentAt == frame)
                return false;
            if (!MsgSender.Send10503(value))
                return false;
            sentFrames[value] = frame;
            if (value == Claimable)
                claimablePending = true;
            return true;
        }

        // The claimable state may have changed (a claim was made or reported): the next query asks.
        public static void Changed()
        {
            claimableKnown = false;
            claimablePending = false;
        }

        // An answer of the given type arrived; type 0 answers the claimable query, a claim result
        // (type above 0) changes the state.
        public static void Answered(int type)
        {
            if (type == Claimable)
            {
                claimableKnown = true;
                claimablePending = false;
            }
            else if (type > 0)
                Changed();
        }

        // Nothing known, nothing sent: a new session or test.
        public static void Reset()
        {
            Changed();
            sentFrames.Clear();
        }
    }
}
