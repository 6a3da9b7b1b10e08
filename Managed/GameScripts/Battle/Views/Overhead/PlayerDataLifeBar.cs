// An overhead bar (UIPlayerData_kx) as the gauge drives it: the bar's value pair, its emptied look,
// its marker for a defeat, and its name line with the label value as the level. An overhead bar has
// no colour value and no segments, so those are not drawn (the large bar draws segments).
namespace GameScripts.Battle
{
    public class PlayerDataLifeBar : IActorLifeBar
    {
        public readonly UIPlayerData_kx bar;

        public PlayerDataLifeBar(UIPlayerData_kx bar) { this.bar = bar; }

        // Null for no bar.
        public static IActorLifeBar Of(UIPlayerData_kx bar) { return bar != null ? new PlayerDataLifeBar(bar) : null; }

        public void SetBarValue(float shown, float current) { bar.SetBarValue(shown, current); }
        public void ShowBar(float shown) { bar.ShowBar(shown); }
        public void ShowDefeat(float shown) { bar.ShowWithMarker(shown); }
        public bool IsVisible() { return bar.IsVisible(); }
        public void SetVisible(bool visible) { bar.SetVisible(visible); }
        public void SetLabel(int value, string name) { bar.SetNameLine(value, name); }
        public void SetColour(int value) {}
        public virtual void SetSegments(int value, int segments) {}
        public virtual void ShowLoss(int amount) {}
    }
}
