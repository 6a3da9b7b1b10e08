// The member bar panels of the battle interface, told through the battle's view events: the right
// panel's two bars made ready hidden, the members' entries, the bar of the local player's target and
// the hiding of every bar. Nothing happens where the scene has no panel; each operation is virtual so
// that a test registry can record the calls.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The right member panel prepares its two member bars hidden.
        public virtual void PrepareMemberBars() { BattleViewEvents.CallMemberBars(ui.rightMemberPanel, MemberBarChange.Prepare); }

        // Hides every member bar of rightMemberPanel.
        public virtual void HideMemberBars() { BattleViewEvents.CallMemberBars(ui.rightMemberPanel, MemberBarChange.HideAll); }

        // The member bar panel adds an entry of the side's kind (1: the alternate bar) for the member
        // and gives it the icon.
        public virtual void AddMemberEntry(GameObject panel, int side, long id, string name, int label, float fill, string icon)
        {
            BattleViewEvents.CallMemberBars(panel, new MemberBarCall
            {
                change = MemberBarChange.Add, alternate = side == 1, id = id, name = name, label = label, fill = fill, icon = icon
            });
        }

        // The right panel's kind-1 bar shows the nearest target of the local player's bullets (one is
        // made when the panel has none): its level, name, icon and the fall of its life from the
        // ratio shown before; a target at 0 blinks the ratio shown before. Category-3 targets are
        // skipped while the other HUD bar is there.
        public virtual void ShowTargetHpBar(ActorObjectPojo_kx target)
        {
            PlayerPojo_kx record = target != null ? target.ownerRecord : null;
            if (record == null || (record.category == 3 && ui.otherHudBar != null))
                return;
            BattleViewEvents.CallMemberBars(ui.rightMemberPanel, new MemberBarCall
            {
                change = MemberBarChange.ShowTarget, id = target.id, name = record.GetName(), label = record.GetBarLabelValue(),
                fill = target.gauge != null ? target.gauge.GetRatio() : 0f, icon = MemberBarFigures.Icon(record)
            });
        }

        // A leaving member's bar hides in the left panel, else in the right one.
        public void HideMemberBar(long id)
        {
            if (!HideMemberBarIn(id, ui.leftMemberPanel))
                HideMemberBarIn(id, ui.rightMemberPanel);
        }

        // Whether the panel had a bar of the id, which hides; only room and duel battles list members.
        public bool HideMemberBarIn(long id, GameObject panel)
        {
            if ((state.battleType != 1 && state.battleType != 2) || panel == null)
                return false;
            return BattleViewEvents.CallMemberBars(panel, new MemberBarCall { change = MemberBarChange.HideMember, id = id }).done;
        }
    }
}
