// A result or revive offer with a visible countdown: one digit sprite per elapsed second and a line
// of the whole seconds left, and when the time runs out, or the player gives the offer up, it is
// declined. The offer is answered once:
// a confirm after the time-out, or a second one, does nothing, and a confirmed offer no longer
// times out (an accepted revive waits for the server without the battle being torn down).
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public class BattleCountdownDialog : MonoBehaviour
    {
        public const int OfferText = 7012, TitleText = 7001, HintText = 8104, CostText = 7005, DetailText = 9449;
        public const int CountdownText = 7003;
        public const int ValueKindWithUnit = 3;
        // A digit list entry that shows nothing new.
        public const string NoDigit = "-";
        public const string ClosedObjectName = "BattleOfferLayer";

        public Action<bool> callback;
        public UITextWidget titleLabel, textLabel, hintLabel, costLabel, detailLabel;
        // The whole seconds left, so that the player knows the offer ends by itself.
        public UITextWidget countdownLabel;
        public UIImageWidget digitImage;
        public List<string> digitSprites = new List<string>();
        public UISpriteFrameAnimator digitAnimator;
        public int lastSecond;
        public float elapsed;
        public float timeout = 5.0f;
        public bool fired;
        public bool answered;

        // The registry's revive offer, shown for the dialog's own time.
        static BattleCountdownDialog()
        {
            BattlePopupEvents.ReviveOffered += ViewCall.Listener<BattleCountdownDialog, ReviveOffer>((dialog, offer) =>
                dialog.Show(offer.revives, offer.limit, offer.unit, offer.price, dialog.timeout, offer.continues, offer.answer));
        }

        public void Show(int kind, int value, int valueKind, int amount, float seconds, int extra, Action<bool> answer)
        {
            timeout = seconds < 0f ? 0f : seconds;
            callback = answer;
            if (timeout == 0f)
            {
                fired = true;
                Answer(false);
                return;
            }
            SetText(textLabel, Format(OfferText, OfferLine(valueKind, amount)));
            SetText(titleLabel, ExlTableSet.LookupText(TitleText));
            SetText(hintLabel, Format(HintText, "", kind.ToString(CultureInfo.InvariantCulture) + " "));
            SetText(costLabel, Format(CostText, amount));
            SetText(detailLabel, ExlTableSet.LookupText(DetailText));
            RefreshCountdown();
            GameObjectGetter().SetActiveRecursively(true);
        }

        void RefreshCountdown()
        {
            int left = (int)Math.Ceiling(Math.Max(0f, timeout - elapsed));
            SetText(countdownLabel, Format(CountdownText, left));
        }

        // "(3: 40)" for the value kind with a unit, "2 x 40" for the others.
        static string OfferLine(int valueKind, int amount)
        {
            string kindText = valueKind.ToString(CultureInfo.InvariantCulture), amountText = amount.ToString(CultureInfo.InvariantCulture);
            return valueKind == ValueKindWithUnit ? "(" + kindText + ": " + amountText + ")" : kindText + " x " + amountText;
        }

        static string Format(int textId, params object[] arguments)
        {
            return string.Format(CultureInfo.InvariantCulture, ExlTableSet.LookupText(textId) ?? "", arguments);
        }

        static void SetText(UITextWidget label, string text)
        {
            if (label != null)
                label.SetText(text);
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float frameTime)
        {
            elapsed += frameTime;
            int second = (int)Math.Floor(elapsed);
            if (second > lastSecond)
            {
                lastSecond = second;
                if (!answered)
                    RefreshCountdown();
                if (second < digitSprites.Count && digitSprites[second] != NoDigit)
                    ShowDigit(digitSprites[second]);
            }
            if (timeout < elapsed && !fired && !answered)
            {
                fired = true;
                TimeOut();
            }
        }

        void ShowDigit(string sprite)
        {
            if (digitImage == null)
                return;
            digitImage.SetSpriteName(sprite);
            if (digitAnimator == null)
                digitAnimator = digitImage.GetComponent<UISpriteFrameAnimator>();
            if (digitAnimator != null)
                digitAnimator.Reset();
        }

        // The offer is declined and its layer closed. The battle stays: the decline opens the lost
        // battle's result view, whose way back releases it.
        void TimeOut()
        {
            Answer(false);
            GameObject layer = GameObject.Find(ClosedObjectName);
            if (layer != null)
                Object.DestroyObjectNoDelay(layer);
        }

        public void Confirm() { Answer(true); }

        // The player gives the offer up at once: declined as when its time runs out.
        public void GiveUp()
        {
            if (fired || answered)
                return;
            fired = true;
            TimeOut();
        }

        void Answer(bool accepted)
        {
            if (answered || callback == null)
                return;
            answered = true;
            callback(accepted);
        }

        public void Close()
        {
            GameObjectGetter().SetActiveRecursively(false);
            Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
