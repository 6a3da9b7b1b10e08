// Four action slots, each ready again once its interval has passed since its last stamp (server
// time in milliseconds).
using System;
using GameScripts.GameState;

namespace GameScripts.GameData
{
    public class ActionCooldown
    {
        public const int SlotCount = 4;

        public static readonly long[] intervals = { 1000, 3000, 5000, 10000 };

        public readonly long[] stamps = new long[SlotCount];

        readonly Func<long> serverTimeMs;

        public ActionCooldown() : this(GameEventHub.GetServerTimeMs) {}

        public ActionCooldown(Func<long> serverTimeMs) { this.serverTimeMs = serverTimeMs; }

        static bool IsSlot(int slot) { return slot >= 0 && slot < SlotCount; }

        public bool IsReady(int slot) { return IsSlot(slot) && serverTimeMs() - stamps[slot] > intervals[slot]; }

        public void Stamp(int slot)
        {
            if (IsSlot(slot))
                stamps[slot] = serverTimeMs();
        }
    }
}
