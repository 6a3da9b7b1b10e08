// The timed reward panel: the server's progress text drives the milestone bar and the claim
// button, its countdown runs down every frame until the ready caption shows again, and four buttons
// send the timed reward's requests.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Tips;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class TimedRewardPanel : MonoBehaviour
    {
        public const int TitleTextId = 9016;
        public const int ReadyTextId = 9017;
        public const int ClaimTextId = 9018;
        public const int WaitTextId = 9022;
        public const int CountdownMargin = 10;
        public const string TimeSeparator = ":";
        public const string TimePad = "0";

        public UIStateButton claimButton;
        public UITextWidget titleText;
        public MilestoneBar milestoneBar;
        public UITextWidget countdownText;
        public UITextWidget waitText;
        public GameObject popup;
        public GameObject readyObject;
        public float countdown = -1f;

        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }

        public void Subscribe()
        {
            WidgetSetters.TextOrKeep(titleText, ExlTableSet.GetText(TitleTextId));
            WidgetSetters.TextOrKeep(waitText, ExlTableSet.GetText(WaitTextId));
            if (claimButton != null)
            {
                WidgetSetters.TextOrKeep(claimButton.SearchComponentInChildren<UITextWidget>(), ExlTableSet.GetText(ClaimTextId));
                claimButton.SetEnabled(false);
            }
            if (readyObject != null)
                WidgetSetters.TextOrKeep(readyObject.SearchComponentInChildren<UITextWidget>(), ExlTableSet.GetText(ReadyTextId));
            ShowCountdown(false);
            WidgetSetters.TextOrKeep(countdownText, "");
            TimedRewardEvents.AddProgressText(OnProgressText);
            TimedRewardEvents.AddEventB(OnEventB);
            TimedRewardEvents.AddCountdown(OnCountdown);
        }

        public void Unsubscribe()
        {
            TimedRewardEvents.RemoveProgressText(OnProgressText);
            TimedRewardEvents.RemoveEventB(OnEventB);
            TimedRewardEvents.RemoveCountdown(OnCountdown);
        }

        void Update()
        {
            if (countdown > 0f)
            {
                ShowCountdown(true);
                countdown -= Time.deltaTime;
                ShowTime(countdown);
                return;
            }
            if (readyObject != null && !readyObject.activeSelf)
                readyObject.SetActiveRecursively(true);
            ShowCountdown(false);
        }

        // "value;milestone:state,milestone:state,milestone:state"; a text that does not parse or has
        // more than three entries changes nothing.
        public void OnProgressText(string s)
        {
            int value;
            int[] milestones;
            int pending;
            if (!ParseProgress(s, out value, out milestones, out pending))
            {
                Debug.LogErrorMessage("timed reward: progress text refused: " + s);
                return;
            }
            if (milestoneBar != null)
                milestoneBar.SetProgress(milestones, value, pending);
            WidgetSetters.Enabled(claimButton, pending > 0);
        }

        public static bool ParseProgress(string s, out int value, out int[] milestones, out int pending)
        {
            milestones = (int[])MilestoneBar.DefaultMilestones.Clone();
            pending = 0;
            value = 0;
            if (s == null)
                return false;
            int split = s.IndexOf(';');
            if (!TryInt(split >= 0 ? s.Substring(0, split) : s, out value))
                return false;
            if (split < 0 || split == s.Length - 1)
                return true;
            string[] entries = s.Substring(split + 1).Split(',');
            if (entries.Length > milestones.Length)
                return false;
            for (int j = 0; j < entries.Length; j++)
            {
                string[] pair = entries[j].Split(':');
                int state;
                if (pair.Length != 2 || !TryInt(pair[0], out milestones[j]) || !TryInt(pair[1], out state))
                    return false;
                if (state < 1 && value >= milestones[j])
                    pending++;
            }
            return true;
        }

        public void OnEventB() { }

        public void OnCountdown(float seconds)
        {
            countdown = seconds > 0f ? seconds + CountdownMargin : 0f;
            if (readyObject != null && readyObject.activeSelf)
            {
                readyObject.SetActiveRecursively(false);
                ShowCountdown(true);
            }
        }

        // Hours, minutes and seconds of the whole seconds not below the value, two digits at least.
        public static string FormatTime(float seconds)
        {
            int t = (int)System.Math.Ceiling(seconds);
            return Pad(t / 3600) + TimeSeparator + Pad(t / 60 % 60) + TimeSeparator + Pad(t % 60);
        }

        public void ShowTime(float seconds) { WidgetSetters.TextOrKeep(countdownText, FormatTime(seconds)); }

        public void OnClosePopup()
        {
            if (popup == null)
                return;
            var script = popup.GetComponent<TimedTipPopup>();
            if (script != null)
                script.shown = false;
            popup.SetActiveRecursively(false);
            MsgSender.Send11805();
        }

        public void OnOpenPopup()
        {
            if (popup != null)
                popup.SetActiveRecursively(true);
            MsgSender.Send11803();
        }

        public void OnClaimAll() { MsgSender.Send11804(); }

        public void OnOp11801()
        {
            if (readyObject != null)
                MsgSender.Send11801(0L);
        }

        void ShowCountdown(bool shown)
        {
            if (waitText != null)
                waitText.GameObjectGetter().SetActiveRecursively(shown);
            if (countdownText != null)
                countdownText.GameObjectGetter().SetActiveRecursively(shown);
        }

        static string Pad(int number)
        {
            string text = number.ToString(CultureInfo.InvariantCulture);
            return text.Length == 2 ? text : TimePad + text;
        }

        static bool TryInt(string text, out int number)
        {
            return int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out number);
        }
    }
}
