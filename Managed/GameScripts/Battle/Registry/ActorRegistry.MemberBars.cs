// The member bar panels of the battle interface (each a bar registry): the right panel's two bars
// made ready hidden, the members' entries, the bar of the local player's target and the hiding of
// every bar. Nothing happens where the scene has no panel; each operation is virtual so that a test
// registry can record the calls.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        PlayerBarRegistry RightMembers { get { return PartOf<PlayerBarRegistry>(rightMemberPanel); } }

        // The right member panel prepares its two member bars hidden.
        public virtual void PrepareMemberBars()
        {
            PlayerBarRegistry panel = RightMembers;
            if (panel != null)
                panel.PreloadBars();
        }

        // Hides every member bar of rightMemberPanel.
        public virtual void HideMemberBars()
        {
            PlayerBarRegistry panel = RightMembers;
            if (panel != null)
                panel.HideAll();
        }

        // The member bar panel adds an entry of the side's kind (1: the alternate bar) for the member
        // and gives it the icon.
        public virtual void AddMemberEntry(GameObject panel, int side, long id, string name, int label, float fill, string icon)
        {
            PlayerBarRegistry bars = PartOf<PlayerBarRegistry>(panel);
            UIPlayerData_kx entry = bars != null ? bars.Create(side == 1, id, name, label, fill) : null;
            if (entry != null)
                entry.SetPortrait(icon);
        }

        // The right panel's kind-1 bar shows the nearest target of the local player's bullets (one is
        // made when the panel has none): its level, name, icon and the fall of its life from the
        // ratio shown before; a target at 0 blinks the ratio shown before. Category-3 targets are
        // skipped while the other HUD bar is there.
        public virtual void ShowTargetHpBar(ActorObjectPojo_kx target)
        {
            PlayerPojo_kx record = target != null ? target.ownerRecord : null;
            PlayerBarRegistry panel = RightMembers;
            if (record == null || panel == null || (record.category == 3 && otherHudBar != null))
                return;
            float ratio = target.gauge != null ? target.gauge.GetRatio() : 0f;
            UIPlayerData_kx bar = panel.FirstAltBar();
            bool made = bar == null;
            if (made)
            {
                panel.ResetLayout();
                bar = panel.Create(true, target.id, record.GetName(), record.GetBarLabelValue(), ratio);
                if (bar == null)
                    return;
            }
            else
            {
                if (!bar.IsVisible())
                {
                    panel.ResetLayout();
                    bar.SetVisible(true);
                }
                bar.SetNameLine(record.GetBarLabelValue(), record.GetName());
            }
            bar.SetPortrait(MemberBarFigures.Icon(record));
            if (ratio <= 0f)
                bar.ShowBar(bar.lastSecondValue);
            else if (!made)
                bar.SetBarValue(bar.lastSecondValue, ratio);
        }
    }
}
