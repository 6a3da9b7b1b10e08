// What the battle registry tells the popups it opens (Battle/Views): the start popup's answer, the
// area notice's playing and release, the dialogue box's line, and the revive and continue offers.
// As with the view events (BattleViewEvents), each carries the popup's object, the popup of that
// kind on it acts and says it heard, and a kind of popup listens from the first of its kind.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class BattlePopupEvents
    {
        public static event Action<GameObject, StartAnswer> StartAnswerGiven;
        public static event Action<GameObject, NoticeCall> NoticeCalled;
        public static event Action<GameObject, DialogueCall> DialogueCalled;
        public static event Action<GameObject, ReviveOffer> ReviveOffered;
        public static event Action<GameObject, ContinueOffer> ContinueOffered;

        // The start popup runs the answer when it is answered.
        public static void GiveStartAnswer(GameObject popup, Action answer)
        {
            ViewCall.Tell(StartAnswerGiven, popup, new StartAnswer { answer = answer });
        }

        // Whether the object has a notice, which plays for the receiver or goes.
        public static bool CallNotice(GameObject popup, NoticeCall call) { return ViewCall.Tell(NoticeCalled, popup, call).heard; }

        // Whether the object has a dialogue box, which opens the line when asked to.
        public static bool CallDialogueBox(GameObject box, DialogueCall call) { return ViewCall.Tell(DialogueCalled, box, call).heard; }

        public static void OfferRevive(GameObject dialog, ReviveOffer offer) { ViewCall.Tell(ReviveOffered, dialog, offer); }

        public static void OfferContinue(GameObject dialog, ContinueOffer offer) { ViewCall.Tell(ContinueOffered, dialog, offer); }
    }

    public sealed class StartAnswer : ViewCall
    {
        public Action answer;
    }

    // The notice plays for the receiver of its clip's messages, or goes (release).
    public sealed class NoticeCall : ViewCall
    {
        public bool release;
        public GameObject receiver;
    }

    // The box opens the dialogue table's line, typed out and shown for the times given, and runs
    // closed when it closes; without open it only says whether it is there.
    public sealed class DialogueCall : ViewCall
    {
        public bool open;
        public int textId;
        public float typingTime;
        public float displayTime;
        public Action closed;
    }

    // The countdown dialog shows the price in its unit and the revives so far for its own time; its
    // confirm answers true, its decline or time-out false.
    public sealed class ReviveOffer : ViewCall
    {
        public int revives;
        public int limit;
        public int unit;
        public int price;
        public int continues;
        public Action<bool> answer;
    }

    // The message dialog shows the revives so far of the continues; its confirm answers true.
    public sealed class ContinueOffer : ViewCall
    {
        public int continues;
        public int revives;
        public Action<bool> answer;
    }
}
