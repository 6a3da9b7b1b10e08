// What a player's bar in the battle's interface shows of its record: the icon of the record's bar
// value, and the fill, which is the alternate gauge's share of the gauge maximum in a resumed
// battle and otherwise a full bar that still reads as not full.
using System.Globalization;

namespace GameScripts.Battle
{
    public static class MemberBarFigures
    {
        public const float FreshHudFill = 0.9999f;
        public const float FreshMemberFill = 0.999999f;

        public static string Icon(PlayerPojo_kx player) { return player.barExtra.ToString(CultureInfo.InvariantCulture); }

        public static float HudFill(PlayerPojo_kx player, bool resumed) { return resumed ? GaugeShare(player) : FreshHudFill; }

        public static float MemberFill(PlayerPojo_kx player, bool resumed) { return resumed ? GaugeShare(player) : FreshMemberFill; }

        // 0 without a maximum.
        static float GaugeShare(PlayerPojo_kx player)
        {
            int maximum = player.GetGaugeMaximum();
            return maximum != 0 ? (float)player.GetAltGaugeMaximum() / maximum : 0f;
        }
    }
}
