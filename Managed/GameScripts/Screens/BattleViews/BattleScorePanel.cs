// The panel that a battle's end puts up. In result mode it slides in with three value rows and the
// battle-type line, and two seconds later adds the reward totals, counts the score up, fills the item
// slots, slides its rows in one by one with a chime and sets the grade. In countdown mode it shows
// the local player's name and a countdown that after countdownLimit seconds (10 by default) tears the
// battle down and leaves for the scene that the battle record chooses; a panel whose limit is 0 or
// less waits for the player's way back instead.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Audio;
using GameScripts.Battle;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.BattleViews
{
    public class BattleScorePanel : MonoBehaviour
    {
        public const int Kind1Text = 2003, TypeText = 2008, RowAText = 2009, RowBText = 2010, RowCText = 2011;
        // The battle's time in whole seconds, with its unit.
        public const int SecondsText = 2013;
        public const int Kind2Text = 2012, Kind4Text = 2005, NameLineText = 8101;
        public static readonly int[] TypeNameTexts = { 2025, 2006, 2026, 2007 };
        public static readonly string[] TypePrefixes = { "[1] ", "[2] ", "[3] ", "[4] " };
        public const string BaseAmountText = " (+";
        public const string BonusAmountText = ")";
        public const string NamePlaceholder = "{name}";
        public const string ChimePath = "sounds/score chime";
        public const string ResultRootName = "BattleResultRoot";
        public const string DirectSceneName = "CopyHall";
        public const int DirectSceneNumber = 14;
        public const float TotalsDelay = 2.0f;
        public const int ReturnRoute = 2;

        // Plays the chime's sound; replaceable, so that the chimes can be counted.
        public static System.Action<string> chimePlayer = LoadedSound.Play;

        public PanelSlider[] rowSliders;
        public ItemSlotBase[] itemSlots;
        public TitleValueRow kind1Row;
        public TitleValueRow typeRow;
        public TitleValueRow valueRowA, valueRowB, valueRowC;
        public TitleValueRow kind2Row;
        public Component extraObject;
        public TitleValueRow kind4Row;
        public PanelSlider mainSlider;
        public GameObject hiddenObject;
        public GameObject bonusObject;
        public GameObject spareObject;
        public CountUpLabel scoreCounter;
        public GameObject slideDoneObject;
        public GameObject finalObject;
        public UIImageWidget gradeImage;
        public UITextWidget nameLabel;
        public UIImageWidget countdownImage;
        // The heading that says the battle was won (result mode) or lost (countdown mode).
        public GameObject wonHeading, lostHeading;
        // The line of the won result's report to the server (ResultReportLine), shown in result mode.
        public GameObject reportLine;
        public string[] gradeSprites = new string[3];
        public string[] countdownSprites;
        public List<long> itemIds = new List<long>();
        public List<RewardEntry> itemEntries = new List<RewardEntry>();
        public ScalePopScript countdownPop;
        public bool resultMode;
        public float elapsed;
        public int score;
        public int battleKind;
        public bool rewardsChanged;
        public bool totalsEnabled;
        public bool firstFinishDone;
        public int shownSecond;
        public float countdownLimit = 10.0f;
        public int nextSlider;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static BattleRecord Record { get { return Hub.battleRecord; } }

        void OnEnable() { Hub.LevelRewardsChanged += OnLevelRewardsChanged; }

        void OnDisable() { Hub.LevelRewardsChanged -= OnLevelRewardsChanged; }

        public void OnLevelRewardsChanged(bool flag)
        {
            if (flag)
                rewardsChanged = true;
        }

        // The extra value is passed along by the result view and not used here.
        public void Refresh(bool result, int a, int b, int c, int scoreValue, int extra, int kind)
        {
            GameObjectGetter().SetActiveRecursively(true);
            resultMode = result;
            SetActive(hiddenObject, false);
            if (mainSlider != null)
                mainSlider.GameObjectGetter().SetActive(true);
            if (rowSliders != null)
                foreach (PanelSlider slider in rowSliders)
                    if (slider != null)
                        slider.SetShown(false);
            SetActive(bonusObject, false);
            SetActive(spareObject, false);
            if (scoreCounter != null)
                scoreCounter.GameObjectGetter().SetActive(false);
            SetActive(slideDoneObject, false);
            SetActive(finalObject, false);
            if (result)
                ShowResult(a, b, c, scoreValue, kind);
            else
                ShowCountdown();
            SetActive(wonHeading, result);
            SetActive(lostHeading, !result);
            SetActive(reportLine, result);
        }

        static void SetActive(GameObject target, bool on)
        {
            if (target != null)
                target.SetActive(on);
        }

        void ShowResult(int a, int b, int c, int scoreValue, int kind)
        {
            mainSlider.completion = RevealAfterSlide;
            mainSlider.SlideToThird();
            SetRow(valueRowA, RowAText, GameEventHub.FormatOrRaw(ExlTableSet.GetTextOr(SecondsText, "{0}"), new object[] { Decimal(a) }));
            SetRow(valueRowB, RowBText, Decimal(b));
            SetRow(valueRowC, RowCText, Decimal(c));
            int type = Record.typeValue;
            if (typeRow != null && type >= 1 && type <= 4)
                typeRow.Set(ExlTableSet.GetText(TypeText), TypePrefixes[type - 1] + ExlTableSet.GetText(TypeNameTexts[type - 1]));
            score = scoreValue;
            battleKind = kind;
        }

        // The plate slides in as in result mode, under the name line and the countdown. Only the
        // panel itself is shown again: what Refresh hid (the row panels with the item slots, the
        // score counter) stays hidden, as a lost battle has none of it.
        void ShowCountdown()
        {
            if (mainSlider != null)
                mainSlider.SlideToThird();
            string name = Hub.Player != null ? PlayerFields.Name(Hub.Player) : "";
            nameLabel.SetText((ExlTableSet.GetText(NameLineText) ?? "").Replace(NamePlaceholder, name));
            GameObjectGetter().SetActive(true);
            elapsed = 0f;
            if (Hub.guidePopUpManager != null)
                Hub.guidePopUpManager.CheckLevelRangeTriggers();
        }

        static void SetRow(TitleValueRow row, int titleText, string value)
        {
            if (row != null)
                row.Set(ExlTableSet.GetText(titleText), value);
        }

        static string Decimal(long value) { return value.ToString(CultureInfo.InvariantCulture); }

        public void RevealAfterSlide() { SetActive(slideDoneObject, true); }

        // Named handlers that the prefab's animations and controls send.
        public void RevealExtra()
        {
            if (extraObject != null)
                extraObject.GameObjectGetter().SetActive(true);
        }

        public void EnableTotals() { totalsEnabled = true; }

        public void RevealBonusObject() { SetActive(bonusObject, true); }

        void Update() { Step(Time.deltaTime); }

        public void Step(float frameTime)
        {
            elapsed += frameTime;
            if (resultMode)
                StepResult();
            else
                StepCountdown();
        }

        void StepResult()
        {
            if (Record.entries == null || !totalsEnabled || elapsed < TotalsDelay)
                return;
            long t1, t4, t2;
            CollectTotals(out t1, out t4, out t2);
            kind1Row.Set(ExlTableSet.GetText(Kind1Text), AmountText(t1));
            if (kind4Row != null)
                kind4Row.Set(ExlTableSet.GetText(Kind4Text), AmountText(t4));
            if (kind2Row != null)
                kind2Row.Set(ExlTableSet.GetText(Kind2Text), AmountText(t2));
            StartCounter();
            ShowItems();
            StartSliders();
            Record.entries = null;
        }

        void StepCountdown()
        {
            int second = (int)System.Math.Floor(elapsed);
            if (shownSecond < second)
            {
                shownSecond = second;
                if (countdownSprites != null && countdownImage != null && shownSecond < countdownSprites.Length)
                {
                    countdownImage.SetSpriteName(countdownSprites[shownSecond]);
                    if (countdownPop == null)
                        countdownPop = countdownImage.GetComponent<ScalePopScript>();
                    if (countdownPop != null)
                        countdownPop.PlayPop();
                }
            }
            if (countdownLimit > 0f && countdownLimit < elapsed)
                CloseAndLeave();
        }

        public void CollectTotals(out long t1, out long t4, out long t2)
        {
            t1 = t4 = t2 = 0;
            List<RewardEntry> entries = Record.entries;
            if (entries == null)
                return;
            itemIds.Clear();
            itemEntries.Clear();
            foreach (RewardEntry entry in entries)
                switch (entry.kind)
                {
                    case 1: t1 += entry.value; break;
                    case 2: t2 += entry.value; break;
                    case 4: t4 += entry.value; break;
                    case 3:
                        itemIds.Add(entry.value);
                        itemEntries.Add(entry);
                        break;
                }
        }

        // The base and the bonus when the multiplier is above 1, else the plain total.
        public string AmountText(long total)
        {
            if (!(Record.multiplier > 1f))
                return Decimal(total);
            long bonus = BonusPart(total);
            return Decimal(total - bonus) + BaseAmountText + Decimal(bonus) + BonusAmountText;
        }

        // The part of the total that the multiplier added: total - ceil(total / m), exact for any
        // 64-bit total (single precision cut to 32 bits was wrong above 2^24 and overflowed above
        // 2^31). m is taken as the decimal it was given as, so 100 / 1.5 gives 67 and 13 / 1.3 gives 10.
        public long BonusPart(long total)
        {
            float m = Record.multiplier;
            if (total <= 0 || !(m > 0f))
                return 0;
            // Beyond any total: the quotient is below 1.
            if (m >= 1e20f)
                return total - 1;
            decimal divisor = (decimal)m;
            // A quotient beyond 64 bits (a tiny multiplier) is held at the largest value.
            if (divisor < 1m && (decimal)total > divisor * long.MaxValue)
                return total - long.MaxValue;
            return total - (long)decimal.Ceiling(total / divisor);
        }

        public void StartCounter()
        {
            if (scoreCounter != null)
                scoreCounter.Begin(score, FinishStep);
        }

        public void ShowItems()
        {
            if (itemEntries == null || itemSlots == null)
                return;
            int i = 0;
            foreach (RewardEntry entry in itemEntries)
            {
                if (i >= itemSlots.Length || itemSlots[i] == null)
                    continue;
                ItemSlotBase slot = itemSlots[i];
                slot.GameObjectGetter().SetActiveRecursively(true);
                if (entry.value >= int.MinValue && entry.value <= int.MaxValue)
                    slot.SetDataById((int)entry.value);
                slot.SetCountText(entry.count);
                i += 1;
            }
        }

        public void HideUnusedSlots()
        {
            if (itemSlots == null)
                return;
            int used = itemEntries != null ? itemEntries.Count : 0;
            for (int i = used; i < itemSlots.Length; ++i)
                if (itemSlots[i] != null)
                    itemSlots[i].GameObjectGetter().SetActiveRecursively(false);
        }

        public void StartSliders()
        {
            nextSlider = 0;
            SlideNext();
        }

        // Also every row slider's completion: n sliders chime between the slides and once at the end.
        public void SlideNext()
        {
            int count = rowSliders != null ? rowSliders.Length : 0;
            if (nextSlider >= 0 && nextSlider < count)
            {
                if (nextSlider > 0)
                    PlayChime();
                PanelSlider slider = rowSliders[nextSlider];
                nextSlider += 1;
                if (slider == null)
                    return;
                slider.completion = SlideNext;
                slider.SlideToThird();
                HideUnusedSlots();
            }
            else if (nextSlider >= count)
            {
                PlayChime();
                FinishStep();
            }
        }

        // Runs when the counter ends and when the last row has slid in; the second reveals the last object.
        public void FinishStep()
        {
            if (gradeImage != null)
                gradeImage.SetSpriteName(GradeSprite(score));
            if (firstFinishDone && finalObject != null)
                finalObject.SetActiveRecursively(true);
            firstFinishDone = true;
        }

        // Battle kinds 1 and 3 share the first pair of thresholds, kind 2 has the second, others the third.
        public string GradeSprite(float value)
        {
            int high, low;
            switch (battleKind)
            {
                case 1:
                case 3:
                    high = ClientConfig.Setting11;
                    low = ClientConfig.Setting12;
                    break;
                case 2:
                    high = ClientConfig.Setting13;
                    low = ClientConfig.Setting14;
                    break;
                default:
                    high = ClientConfig.Setting15;
                    low = ClientConfig.Setting16;
                    break;
            }
            if (value >= high)
                return gradeSprites[2];
            return value >= low ? gradeSprites[1] : gradeSprites[0];
        }

        public void PlayChime() { chimePlayer(ChimePath); }

        public void CloseAndLeave()
        {
            GameObject registryObject = GameObject.Find(ActorComponent.RegistryObjectName);
            ActorRegistry registry = registryObject != null ? registryObject.GetComponent<ActorRegistry>() : null;
            if (registry != null)
                registry.ReleaseAll();
            if (rewardsChanged && mainSlider != null)
                mainSlider.GameObjectGetter().SetActiveRecursively(false);
            GameObjectGetter().SetActiveRecursively(false);
            GameObject resultRoot = GameObject.Find(ResultRootName);
            if (resultRoot != null)
                Object.DestroyNoDelay(resultRoot);
            Object.DestroyNoDelay(GameObjectGetter());
            Leave();
            Release();
        }

        // The scene after the battle, by the battle record's mode and the hub's flags.
        static void Leave()
        {
            GameEventHub hub = Hub;
            BattleRecord record = Record;
            if (record.mode == BattleRecord.RoomReturnMode)
            {
                hub.EnterScene(BattleExit.RoomSceneName, BattleExit.RoomSceneNumber);
                return;
            }
            record.returnRoute = ReturnRoute;
            if (hub.CanEnterDirectly())
                hub.EnterScene(DirectSceneName, DirectSceneNumber);
            else if (hub.stageWalkModel.walking)
                hub.stageWalkModel.ReturnToWalk();
            else if (GameEventHub.specialEntry)
            {
                MsgSender.Send10602(record.idValue, record.mode, 0, 0, 0, 0, null, 0, 0, 0);
                hub.EnterScene(BattleExit.SpecialEntrySceneName, BattleExit.SpecialEntrySceneNumber);
            }
            else
                hub.EnterScene(BattleExit.DefaultReturnSceneName, BattleExit.DefaultReturnScene);
        }

        public void Release()
        {
            if (rowSliders != null)
                for (int i = 0; i < rowSliders.Length; ++i)
                    rowSliders[i] = null;
            if (itemSlots != null)
                for (int i = 0; i < itemSlots.Length; ++i)
                    itemSlots[i] = null;
            rowSliders = null;
            itemSlots = null;
            Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
