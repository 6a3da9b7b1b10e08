// The single large bar of a featured opponent as the gauge drives it: a layered bar whose value is
// split into the segments of the registry's bar style and that steps down by each loss.
namespace GameScripts.Battle
{
    public class LargeLifeBar : PlayerDataLifeBar
    {
        readonly TimedPlayerBar layers;

        public LargeLifeBar(TimedPlayerBar bar) : base(bar) { layers = bar; }

        // Null for no bar.
        public static IActorLifeBar Of(TimedPlayerBar bar) { return bar != null ? new LargeLifeBar(bar) : null; }

        public override void SetSegments(int value, int segments) { layers.StartLayers(value, segments); }
        public override void ShowLoss(int amount) { layers.Drain(amount); }
    }
}
