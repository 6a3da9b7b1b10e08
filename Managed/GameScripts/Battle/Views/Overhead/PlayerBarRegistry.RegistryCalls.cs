// What the battle registry asks of a member bar panel (BattleViewEvents): its two bars made ready
// hidden, every bar hidden or gone, a member's entry, a member's bar hidden, and the bar of the local
// player's target.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class PlayerBarRegistry
    {
        static PlayerBarRegistry() { BattleViewEvents.MemberBarsCalled += ViewCall.Listener<PlayerBarRegistry, MemberBarCall>((panel, call) => panel.Apply(call)); }

        void Apply(MemberBarCall call)
        {
            switch (call.change)
            {
                case MemberBarChange.Prepare: PreloadBars(); break;
                case MemberBarChange.HideAll: HideAll(); break;
                case MemberBarChange.Clear: ClearAll(); break;
                case MemberBarChange.Add:
                    UIPlayerData_kx entry = Create(call.alternate, call.id, call.name, call.label, call.fill);
                    if (entry != null)
                        entry.SetPortrait(call.icon);
                    break;
                case MemberBarChange.HideMember:
                    UIPlayerData_kx bar = LookupByLongKey(call.id);
                    call.done = bar != null;
                    if (bar != null)
                        bar.SetVisible(false);
                    break;
                case MemberBarChange.ShowTarget: ShowTarget(call); break;
            }
        }

        // The first kind-1 bar shows the target, else a new one does; fill is the target's life ratio.
        void ShowTarget(MemberBarCall target)
        {
            UIPlayerData_kx bar = FirstAltBar();
            bool made = bar == null;
            if (made)
            {
                ResetLayout();
                bar = Create(true, target.id, target.name, target.label, target.fill);
                if (bar == null)
                    return;
            }
            else
            {
                if (!bar.IsVisible())
                {
                    ResetLayout();
                    bar.SetVisible(true);
                }
                bar.SetNameLine(target.label, target.name);
            }
            bar.SetPortrait(target.icon);
            if (target.fill <= 0f)
                bar.ShowBar(bar.lastSecondValue);
            else if (!made)
                bar.SetBarValue(bar.lastSecondValue, target.fill);
        }
    }
}
