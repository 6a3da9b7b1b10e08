// A life bar as the gauge drives it: the bar of one actor in the registry's bar tables, the local
// player's own bar or the single large bar of a featured opponent. The ratios are current / maximum.
namespace GameScripts.Battle
{
    public interface IActorLifeBar
    {
        // Animates from the shown ratio down to the current one.
        void SetBarValue(float shown, float current);
        void ShowBar(float shown);
        // The bar's defeat look, with its extra marker.
        void ShowDefeat(float shown);
        bool IsVisible();
        void SetVisible(bool visible);
        void SetLabel(int value, string name);
        void SetColour(int value);
        // The large bar only: its value split into the given number of segments, and a loss.
        void SetSegments(int value, int segments);
        void ShowLoss(int amount);
    }
}
