// The local player's three attribute shares set against the other side's after a battle: six
// percentages, six bars, an arrow per share telling who leads, one of two headers, and a hint
// when the other side leads somewhere.
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class StatComparePanel : MonoBehaviour
    {
        public const string PercentSuffix = "%";

        // Own shares 1 to 3, then the other side's.
        public UITextWidget[] percentLabels = new UITextWidget[6];
        public UITextWidget noteLabel;
        public UIValueSlider[] ownBars = new UIValueSlider[3];
        public UIImageWidget[] arrows = new UIImageWidget[3];
        public UIValueSlider[] otherBars = new UIValueSlider[3];
        public Component headerA, headerB;
        public string aheadSprite = "arrow_ahead";
        public string behindSprite = "arrow_behind";
        public int[] noteTextIds = new int[3];

        public void Show(bool headerFlag, float own1, float own2, float own3, float other1, float other2, float other3)
        {
            ShowHeader(headerFlag);
            float[] own = { own1, own2, own3 }, other = { other1, other2, other3 };
            for (int k = 0; k < 3; ++k)
                if (Entry(percentLabels, k) != null)
                {
                    SetBar(Entry(ownBars, k), own[k]);
                    Arrow(Entry(arrows, k), own[k], other[k]);
                }
            for (int k = 0; k < 3; ++k)
                if (Entry(percentLabels, 3 + k) != null)
                    SetBar(Entry(otherBars, k), other[k]);
            for (int k = 0; k < 3; ++k)
                FormatPercent(Entry(percentLabels, k), own[k]);
            for (int k = 0; k < 3; ++k)
                FormatPercent(Entry(percentLabels, 3 + k), other[k]);
            ShowNote(own1, other1, own2, other2, own3, other3);
        }

        static T Entry<T>(T[] entries, int index) where T : class
        {
            return entries != null && index < entries.Length ? entries[index] : null;
        }

        void ShowHeader(bool headerFlag)
        {
            if (headerA != null)
                headerA.GameObjectGetter().SetActive(false);
            if (headerB != null)
                headerB.GameObjectGetter().SetActive(false);
            Component shown = headerFlag ? headerA : headerB;
            if (shown != null)
                shown.GameObjectGetter().SetActive(true);
        }

        static void SetBar(UIValueSlider bar, float share)
        {
            if (bar != null)
                bar.SetValue(share);
        }

        // Equal shares, and a comparison with a NaN, point behind.
        public void Arrow(UIImageWidget arrow, float own, float other)
        {
            if (arrow != null)
                arrow.SetSpriteName(other < own ? aheadSprite : behindSprite);
        }

        // One decimal place of the percentage, cut and never rounded up: 0.12355 is "12.3%".
        public static void FormatPercent(UITextWidget label, float share)
        {
            if (label != null)
                label.SetText(PercentText(share));
        }

        public static string PercentText(float share)
        {
            float value = (float)System.Math.Floor(share * 1000f) / 10f;
            return value.ToString(CultureInfo.InvariantCulture) + PercentSuffix;
        }

        public void ShowNote(float own1, float other1, float own2, float other2, float own3, float other3)
        {
            if (noteLabel == null)
                return;
            noteLabel.SetText("");
            int index = NoteIndex(other1 - own1, other2 - own2, other3 - own3);
            if (index > 0)
                noteLabel.SetText(ExlTableSet.LookupText(noteTextIds[index - 1]));
        }

        // Which hint the differences (other minus own) pick: 0 for none. Deliberately not the
        // largest difference: the second test compares d3 with d2 whatever the first gave. A NaN
        // difference does not count as none.
        public static int NoteIndex(float d1, float d2, float d3)
        {
            if (d1 <= 0f && d2 <= 0f && d3 <= 0f)
                return 0;
            int index = 1;
            if (d1 > 0f && d1 < d2)
                index = 2;
            if (d2 < d3)
                index = 3;
            return index;
        }

        // Named handler of the panel's controls: the battle ends.
        public void Notify()
        {
            if (ActorRegistry.current != null)
                ActorRegistry.current.LeaveBattle();
        }
    }
}
