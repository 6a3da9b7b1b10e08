// What the battle registry asks of a HUD bar (BattleViewEvents): the local player's figures shown,
// the bar hidden, or every part of it gone.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class UIPlayerData_kx
    {
        static UIPlayerData_kx() { BattleViewEvents.HudBarCalled += ViewCall.Listener<UIPlayerData_kx, HudBarCall>((bar, call) => bar.Apply(call)); }

        void Apply(HudBarCall call)
        {
            switch (call.change)
            {
                case HudBarChange.Show: ShowFigures(call); break;
                case HudBarChange.Hide: SetVisible(false); break;
                case HudBarChange.Clear: DestroyAll(); break;
            }
        }

        // The icon, the level and name line, the level as the number, the fill, the bar at the value;
        // an active bar's children all show.
        void ShowFigures(HudBarCall figures)
        {
            SetPortrait(figures.icon);
            SetNameLine(figures.label, figures.name);
            SetValueText(figures.label);
            SetFill(figures.fill);
            SetBarValue(figures.value, figures.value);
            SetVisible(true);
            GameObject holder = GameObjectGetter();
            if (holder.activeSelf)
                holder.SetActiveRecursively(true);
        }
    }
}
