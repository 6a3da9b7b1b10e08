// The battle types whose players fight other players (2, 3 and 5): there every gauge maximum of an
// actor's record stands at ten times its value.
namespace GameScripts.Battle
{
    public static class VersusGauges
    {
        public const float Factor = 10f;

        public static bool Scaled(int battleType) { return battleType == 2 || battleType == 3 || battleType == 5; }

        // Each gauge maximum the flag names stands at Factor times its value.
        public static void Scale(PlayerPojo_kx record, bool alternate, bool main)
        {
            if (alternate)
                record.SetAltGaugeMaximum((int)(Factor * record.GetAltGaugeMaximum()));
            if (main)
                record.SetGaugeMaximum((int)(Factor * record.GetGaugeMaximum()));
        }
    }
}
