// A reward row (or a tab) of the activity rewards panel: its kind, entry id, claim state and key
// and its widgets. Its claim button sends the claim request of the row's kind.
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Activity
{
    public class RewardRow : MonoBehaviour
    {
        // The claim handler's name in the claim buttons' messages.
        public const string ClaimMessage = "OnClaim";

        public const int SpecialKind = -1;
        public const int DayKind = -2;
        public const int IdGrantKind = 10000;
        public const int KeyedGrantKind = 20000;
        public const int PairGrantKind = 30000;
        public const int FirstStageKind = 888;
        public const int SecondStageKind = 999;
        public const int FirstStage = 1;
        public const int SecondStage = 2;

        public const int Unreachable = 0;
        public const int Claimable = 1;
        public const int Claimed = 2;

        public UITextWidget descText;
        public UITextWidget stateText;
        public Component highlight;
        public UIStateButton claimButton;
        public string key;
        public int id;
        public int kind;
        public int state;

        public void OnClaim() { SendClaim(kind, id, state, key); }

        // The request of the row's kind; the first matching kind wins.
        public static bool SendClaim(int kind, int id, int state, string key)
        {
            switch (kind)
            {
            case SpecialKind: return MsgSender.Send12210(id);
            case DayKind: return MsgSender.Send11004(id);
            case IdGrantKind: return MsgSender.Send10505(id);
            case KeyedGrantKind: return MsgSender.Send12102(key ?? "");
            case PairGrantKind: return MsgSender.Send23000(state, id);
            case FirstStageKind: return MsgSender.Send22000(FirstStage, id);
            case SecondStageKind: return MsgSender.Send22000(SecondStage, id);
            default: return MsgSender.Send12202(kind, id);
            }
        }

        public GameObject Highlight { get { return highlight != null ? highlight.GameObjectGetter() : null; } }

        public void SetHighlight(bool on)
        {
            GameObject marker = Highlight;
            if (marker != null)
                marker.SetActive(on);
        }
    }
}
