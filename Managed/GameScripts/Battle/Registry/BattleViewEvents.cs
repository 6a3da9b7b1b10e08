// What the battle registry tells the battle's views (Battle/Views), whose types the model does not
// name: the control pad on an actor's object, the control panel, the member bar panels and the HUD
// bars of its scene references. Each event carries the object whose view it is for, and the view of
// that kind on the object acts on it and says it heard; nothing acts where the object has none. A
// kind of view listens from the moment the first of its kind is made (its static constructor), so
// an object's view hears whether or not it is active.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class BattleViewEvents
    {
        public static event Action<GameObject, PadCall> PadCalled;
        public static event Action<GameObject, ViewCall> ControlsSwitchedOff;
        public static event Action<GameObject, MemberBarCall> MemberBarsCalled;
        public static event Action<GameObject, HudBarCall> HudBarCalled;

        // What the pad on the actor's object answers (not heard without the actor or a pad).
        public static PadCall CallPad(ActorObjectPojo_kx actor, PadChange change)
        {
            return ViewCall.Tell(PadCalled, actor != null ? actor.rootObject : null, new PadCall { change = change });
        }

        public static void SwitchOffControls(GameObject panel) { ViewCall.Tell(ControlsSwitchedOff, panel, new ViewCall()); }

        public static MemberBarCall CallMemberBars(GameObject panel, MemberBarCall call) { return ViewCall.Tell(MemberBarsCalled, panel, call); }

        // Whether the object has a member bar panel, which makes the change.
        public static bool CallMemberBars(GameObject panel, MemberBarChange change)
        {
            return CallMemberBars(panel, new MemberBarCall { change = change }).heard;
        }

        public static HudBarCall CallHudBar(GameObject bar, HudBarCall call) { return ViewCall.Tell(HudBarCalled, bar, call); }

        // Whether the object has a HUD bar, which makes the change.
        public static bool CallHudBar(GameObject bar, HudBarChange change) { return CallHudBar(bar, new HudBarCall { change = change }).heard; }
    }

    public enum PadChange
    {
        // Only the answer: whether there is a pad and whether its buttons show.
        Ask,
        // Finds its controls and sets its buttons up from the skill set's slots 0 to 3.
        Prepare,
        ShowButtons,
        HideButtons,
        TakeInput,
        IgnoreInput,
        // Removes its on-screen controls and drops its references.
        Release,
        // The pad itself goes.
        Destroy,
    }

    public sealed class PadCall : ViewCall
    {
        public PadChange change;
        public bool buttonsShown;
    }

    public enum MemberBarChange
    {
        // The panel's two member bars made ready hidden.
        Prepare,
        HideAll,
        // Every bar goes (the battle's release).
        Clear,
        // An entry for the member: of kind 1 (the alternate bar) when alternate is set.
        Add,
        // The kind-1 bar shows the target (one is made when the panel has none): its level, name,
        // icon and the fall of its life from the ratio shown before; a target at 0 blinks that ratio.
        ShowTarget,
        // The member's bar hides; done when the panel has a bar of the id.
        HideMember,
    }

    public sealed class MemberBarCall : ViewCall
    {
        public MemberBarChange change;
        public long id;
        public bool alternate;
        public string name;
        public int label;
        public float fill;
        public string icon;
        public bool done;
    }

    public enum HudBarChange
    {
        // The player's icon, level and name, the experience share on its fill and the bar at value.
        Show,
        Hide,
        // Every part of the bar goes (the battle's release).
        Clear,
    }

    public sealed class HudBarCall : ViewCall
    {
        public HudBarChange change;
        public string icon;
        public int label;
        public string name;
        public float fill;
        public float value;
    }
}
