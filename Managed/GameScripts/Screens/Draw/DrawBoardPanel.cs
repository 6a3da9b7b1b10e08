// The draw board of one draw kind: face-down slots drawn one by one or all at once (each draw
// confirmed with its price, one request at a time), the kind's reward pool as a grid of item slots,
// the two prices with their currency, four balances and a count badge. A result reveals the drawn
// slots half a second later with their items, multiplier badges and a summary, and records them so
// that the board looks the same when opened again.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Upgrades;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Draw
{
    public class DrawBoardPanel : MonoBehaviour
    {
        public const string MultiplierBadgePath = "ui/growth/draw multiplier badge";
        public const string CountBadgePath = "ui/growth/draw count badge";
        public const string Kind4TexturePrefix = "textures/draw/";
        public const string FallbackTexturePath = "textures/draw/default";
        public const string DigitSpritePrefix = "digit ";
        public const string DigitChildName = "digit";
        public const string PoolSlotPrefix = "pool slot ";
        public const string PadLiteral = "0";
        public const string RewardFormat = "{0} x{1}";
        public const string MultiplierMark = " x";
        public const string LineEnd = "\n";
        // The confirmation names the price and its currency: "Draw for 100 Gold?".
        public const string ConfirmFormat = "Draw for {0} {1}?";
        public const float ResultDelay = 0.5f;
        public const int SpecialKind = 4;
        public const int SummaryTextId = 9549;
        public const int AllDrawnTextId = 9108;
        // The prices' currency under their heading: "Paid in Gold", "Paid in Diamonds".
        public const string PriceUnitFormat = "Paid in {0}";
        public const int GoldTextId = 3004, DiamondsTextId = 3005;
        public static readonly Vector3 BurstScale = new Vector3(2f, 2f, 1f);
        public static readonly Vector3 BurstPosition = new Vector3(0f, 50f, -30f);
        static readonly Dictionary<int, int> RewardTextIds = new Dictionary<int, int>
        {
            { 1501, 3003 }, { 1502, 3004 }, { 1503, 3005 }, { 1508, 3006 }, { 1509, 43 }, { 1511, 9169 }, { 1512, 5997 }, { 1800, 9605 },
        };

        public UITextWidget statusText, captionText1, captionText2, infoText;
        public NumberLabel[] balanceLabels;
        public List<DrawBoardSlot> slots = new List<DrawBoardSlot>();
        public GameObject poolGrid;
        public GameObject poolSlotPrefab;
        public GameObject helpObject, glowObject;
        public string multiplierBadgePrefabPath, countBadgePrefabPath;
        public List<int> poolItems = new List<int>();
        public List<GameObject> badges;
        public GameObject countBadge;
        public GameObject burstObject, burstEffect;
        public List<StructEggItemCount> results;
        public UIImageWidget normalIconA, specialIconA, normalIconB, specialIconB;
        public string kind1Sprite, kind3Sprite, kind2Sprite, kind4Sprite;
        public UITextWidget allPriceText, singlePriceText, priceUnitText;
        public GameObject[] decorations;
        public float resultTimer;
        public int counter;
        public bool busy;

        public DrawBoardPanel()
        {
            multiplierBadgePrefabPath = MultiplierBadgePath;
            countBadgePrefabPath = CountBadgePath;
            badges = new List<GameObject>();
            kind1Sprite = "draw kind 1";
            kind3Sprite = "draw kind 3";
            kind2Sprite = "draw kind 2";
            kind4Sprite = "draw kind 4";
            resultTimer = -1f;
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static DrawBoardManager Manager { get { return Hub.drawBoardManager; } }

        void Start()
        {
            if (glowObject != null)
            {
                glowObject.transform.LocalScaleSetter(Vector3.Zero);
                glowObject.SetActive(false);
            }
            WidgetSetters.Active(helpObject, false);
            WidgetSetters.Text(captionText1, ScreenText.Get(9512));
            WidgetSetters.Text(captionText2, ScreenText.Get(9513));
            WidgetSetters.Text(statusText, ScreenText.Get(9511));
            WidgetSetters.Text(infoText, ExlTableSet.LookupText(9379));
            RefreshKind();
            RefreshBalances();
            RestoreRevealed();
            BuildPoolGrid();
            if (AllRevealed())
                WidgetSetters.Text(statusText, ExlTableSet.LookupText(AllDrawnTextId));
            ShowCountBadge(Manager.GetKindCounter());
        }

        void OnEnable()
        {
            Hub.EggItemCountsReceived += OnDrawResult;
            Hub.DrawBoardReset += OnBoardReset;
            Hub.DrawBoardCleared += ResetBoard;
        }

        void OnDisable()
        {
            Hub.EggItemCountsReceived -= OnDrawResult;
            Hub.DrawBoardReset -= OnBoardReset;
            Hub.DrawBoardCleared -= ResetBoard;
        }

        void SetSpecialMode(bool on)
        {
            WidgetSetters.ActiveTree(specialIconA, on);
            WidgetSetters.ActiveTree(specialIconB, on);
            WidgetSetters.ActiveTree(normalIconA, !on);
            WidgetSetters.ActiveTree(normalIconB, !on);
        }

        void ShowNormalKind(string sprite, Vector3 scale)
        {
            SetSpecialMode(false);
            ShowDecoration(3, false);
            foreach (UIImageWidget image in new[] { normalIconA, normalIconB })
            {
                if (image == null)
                    continue;
                image.SetSpriteName(sprite);
                image.TransformGetter().LocalScaleSetter(scale);
            }
        }

        void ShowDecoration(int index, bool shown)
        {
            if (decorations != null && index < decorations.Length && decorations[index] != null)
                decorations[index].SetActive(shown);
        }

        public void RefreshKind()
        {
            if (decorations != null)
                for (int i = 0; i < decorations.Length; i++)
                    ShowDecoration(i, true);
            switch (Manager.CurrentKind)
            {
                case 1: ShowNormalKind(kind1Sprite, new Vector3(24f, 27f, 1f)); break;
                case 2: ShowNormalKind(kind2Sprite, new Vector3(35f, 35f, 1f)); break;
                case 3: ShowNormalKind(kind3Sprite, new Vector3(35f, 35f, 1f)); break;
                case SpecialKind: ShowSpecialKind(); break;
            }
            WidgetSetters.Text(singlePriceText, ScreenText.Decimal(Manager.GetPrice(DrawBoardManager.SinglePrice)));
            WidgetSetters.Text(allPriceText, ScreenText.Decimal(Manager.GetPrice(DrawBoardManager.AllPrice)));
            WidgetSetters.Text(priceUnitText, string.Format(CultureInfo.InvariantCulture, PriceUnitFormat, Currency()));
        }

        string Currency() { return ScreenText.Get(Manager.IsPaidInDiamonds() ? DiamondsTextId : GoldTextId); }

        void ShowSpecialKind()
        {
            SetSpecialMode(true);
            if (decorations != null)
                for (int i = 0; i < decorations.Length; i++)
                    ShowDecoration(i, false);
            ShowDecoration(3, true);
            ShowDecoration(4, true);
            kind4Sprite = Manager.iconName;
            string path = Kind4TexturePrefix + kind4Sprite;
            if (!(Resources.LoadByPath(path) is Texture))
                path = FallbackTexturePath;
            if (specialIconA != null && !string.IsNullOrEmpty(path))
            {
                var cache = Singleton<TextureMaterialCache>.instance;
                UIWidget decoration = decorations != null && decorations.Length > 4 && decorations[4] != null ? decorations[4].GetComponent<UIImageWidget>() : null;
                foreach (UIWidget widget in new UIWidget[] { specialIconA, specialIconB, decoration })
                    if (widget != null)
                        widget.SetMaterial(cache.GetMaterial(path, specialIconA, true));
                if (specialIconA.GetMaterial() != null)
                    foreach (UIWidget widget in new UIWidget[] { specialIconA, specialIconB, decoration })
                        if (widget != null)
                            widget.SetDepth(15);
            }
            if (normalIconB != null)
                normalIconB.TransformGetter().LocalScaleSetter(new Vector3(35f, 35f, 1f));
        }

        public void RefreshBalances()
        {
            SocketStruct102 player = Hub.Player;
            if (player == null || balanceLabels == null)
                return;
            long[] values = { PlayerFields.AmountA(player), PlayerFields.AmountB(player), PlayerFields.PrimaryCurrency(player), UpgradeDetailPanel.SecondaryCurrency(player) };
            for (int i = 0; i < balanceLabels.Length && i < values.Length; i++)
                if (balanceLabels[i] != null)
                    balanceLabels[i].SetValue(values[i]);
        }

        void RestoreRevealed()
        {
            foreach (int i in Manager.GetRevealedOfCurrentKind())
            {
                DrawBoardSlot slot = SlotAt(i + 1);
                if (slot == null)
                    continue;
                slot.CreateIcon();
                slot.SetState(true, false, true);
            }
            ClearBadges();
        }

        public void ResetBoard()
        {
            Manager.ClearCurrentKindRevealed();
            WidgetSetters.Text(statusText, ScreenText.Get(9511));
            foreach (DrawBoardSlot slot in slots)
            {
                slot.CreateIcon();
                slot.SetState(false, false, false);
            }
            ClearPick();
            ClearBadges();
        }

        // No card stands marked as the one drawn last.
        void ClearPick()
        {
            foreach (DrawBoardSlot slot in slots)
                slot.ClearPick();
        }

        public void OnBoardReset()
        {
            if (countBadge != null)
                Object.DestroyImmediateDefault(countBadge);
            ResetBoard();
        }

        void BuildPoolGrid()
        {
            poolItems = Manager.GetPoolItems();
            if (poolGrid == null || poolSlotPrefab == null)
                return;
            for (int i = 0; i < poolItems.Count; i++)
            {
                ClientItem item = DrawBoardSlot.MakeItem(poolItems[i]);
                GameObject cell = UIKitTools.AddChild(poolGrid, poolSlotPrefab);
                var drag = cell.GetComponent<UIDragObject>();
                if (drag != null)
                    drag.target = poolGrid.transform;
                var slot = cell.GetComponent<ItemSlot>();
                if (slot != null)
                    slot.Show(item);
                cell.name = PoolSlotPrefix + PadNumber(i, 3);
            }
            var grid = poolGrid.GetComponent<UIGridLayout>();
            if (grid != null)
                grid.Reposition();
        }

        public static string PadNumber(int value, int width)
        {
            string text = value.ToString(CultureInfo.InvariantCulture);
            for (int n = width - text.Length; n > 0; n--)
                text = PadLiteral + text;
            return text;
        }

        // The slot of a board number; null (logged) outside 1 to the slot count.
        DrawBoardSlot SlotAt(int number)
        {
            if (number >= 1 && number <= slots.Count && slots[number - 1] != null)
                return slots[number - 1];
            HubLog.Warning("Draw board: slot number " + number + " outside 1-" + slots.Count + " is ignored");
            return null;
        }

        public void DrawFirst()
        {
            if (slots.Count > 0 && slots[0] != null)
                slots[0].RequestDraw();
        }

        public void DrawAll()
        {
            if (busy)
                return;
            var numbers = new List<long>();
            foreach (DrawBoardSlot slot in slots)
                if (!slot.revealed)
                    numbers.Add(slot.slotNumber);
            if (numbers.Count > 0)
                ConfirmDraw(DrawBoardManager.AllPrice, numbers);
            else
                MsgSender.Send214();
        }

        // A paid draw: busy from the question until its result (or until the question is declined).
        public void ConfirmDraw(int which, List<long> numbers)
        {
            if (busy)
                return;
            busy = true;
            string text = string.Format(CultureInfo.InvariantCulture, ConfirmFormat, Manager.GetPrice(which), Currency());
            GameObject popup = new Toast().ShowWithOptions(text, GameObjectGetter(), () => MsgSender.Send213(numbers), () => busy = false, Toast.NoDepth);
            if (popup == null)
                busy = false;
        }

        // The entries: slot number (Field1), item type (Field2), count (Field3), multiplier (Field4).
        public void OnDrawResult(List<StructEggItemCount> list, int resultCounter)
        {
            if (list == null || list.Count == 0)
            {
                busy = false;
                return;
            }
            results = list;
            counter = resultCounter;
            Manager.StoreCounter(resultCounter);
            Debug.LogMessage("Draw result, counter " + resultCounter);
            resultTimer = 0f;
            if (list.Count > 1)
            {
                ClearPick();
                ShowBurst(BurstScale, BurstPosition);
                return;
            }
            DrawBoardSlot slot = SlotAt(list[0].Field1);
            if (slot != null)
                slot.PlayPickEffect();
        }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float frameTime)
        {
            if (resultTimer < 0f)
                return;
            resultTimer += frameTime;
            if (resultTimer > ResultDelay)
            {
                resultTimer = -1f;
                ShowResults();
            }
        }

        void ShowResults()
        {
            busy = false;
            string text = "";
            foreach (StructEggItemCount e in results)
            {
                DrawBoardSlot slot = SlotAt(e.Field1);
                if (slot == null)
                    continue;
                Debug.LogMessage("Draw result item " + e.Field2);
                ClientItem item = slot.ShowItem(e.Field2, e.Field3);
                slot.SetState(true, true, false);
                if (e.Field4 > 1)
                    ShowMultiplier(e.Field4, e.Field1 - 1);
                int amount = item.IsBound ? ItemCell(item, ExlColumnIndex007.effectA) : 0;
                int type = item.IsBound ? item.GetSubKind() : 0;
                text += FormatRewardLine(type, amount, e.Field4);
            }
            // Items that are no resource give empty lines: a summary of nothing but line ends shows none.
            if (text.Replace(LineEnd, "").Length > 0)
                new RewardDialog(ScreenText.Format(SummaryTextId, text), "", GameObjectGetter(), GameObjectGetter(), -200);
            if (countBadge != null)
                Object.DestroyImmediateDefault(countBadge);
            countBadge = null;
            if (counter > 1)
                ShowCountBadge(counter);
            if (AllRevealed())
                WidgetSetters.Text(statusText, ExlTableSet.LookupText(AllDrawnTextId));
            RefreshBalances();
        }

        static int ItemCell(ClientItem item, int column)
        {
            object cell = item.GetCell(column);
            return cell is int ? (int)cell : 0;
        }

        public static string FormatRewardLine(int type, int amount, int multiplier)
        {
            int textId;
            string line = RewardTextIds.TryGetValue(type, out textId)
                ? string.Format(CultureInfo.InvariantCulture, RewardFormat, ScreenText.Get(textId), amount) : "";
            if (multiplier > 1 && line.Length > 0)
                line += MultiplierMark + ScreenText.Decimal(multiplier);
            return line + LineEnd;
        }

        GameObject LoadBadge(string path, float z)
        {
            GameObject prefab = ScreenResources.LoadPrefab(path);
            if (prefab == null)
                return null;
            GameObject badge = UIKitTools.AddChild(GameObjectGetter(), prefab);
            Vector3 at = badge.transform.LocalPositionGetter();
            badge.transform.LocalPositionSetter(new Vector3(at.x, at.y, z));
            return badge;
        }

        // Both badges spell their number with a digit child: a widget on a badge's own object would
        // take the badge's scale as its size, which the multiplier's tween shrinks to half a unit.
        public GameObject CreateMultiplierBadge(int n) { return ShowDigit(LoadBadge(multiplierBadgePrefabPath, -30f), n); }

        public GameObject CreateCountBadge(int n) { return ShowDigit(LoadBadge(countBadgePrefabPath, -35f), n); }

        static GameObject ShowDigit(GameObject badge, int n)
        {
            if (badge == null)
                return null;
            foreach (UIImageWidget image in badge.ComponentsInChildren<UIImageWidget>())
                if (image.GameObjectGetter().name == DigitChildName)
                    image.SetSpriteName(DigitSpritePrefix + ScreenText.Decimal(n));
            return badge;
        }

        public void ShowCountBadge(int n)
        {
            if (n <= 1)
                return;
            countBadge = CreateCountBadge(n);
            if (countBadge == null)
                return;
            countBadge.transform.LocalScaleSetter(new Vector3(0.1f, 0.1f, 1f));
            UIScaleTransition.Begin(countBadge, 0.15f, Vector3.One).method = EasingMethod.Linear;
        }

        public void ShowMultiplier(int n, int index)
        {
            GameObject badge = CreateMultiplierBadge(n);
            if (badge == null)
                return;
            UIScaleTransition.Begin(badge, 0.15f, new Vector3(0.5f, 0.5f, 1f)).method = EasingMethod.Linear;
            Vector3 at = slots[index].TransformGetter().LocalPositionGetter();
            UIPositionTransition.Begin(badge, 0.15f, new Vector3(at.x, at.y + 50f, -30f)).method = EasingMethod.EaseIn;
            badges.Add(badge);
        }

        void ClearBadges()
        {
            foreach (GameObject badge in badges)
                if (badge != null)
                    Object.DestroyImmediateDefault(badge);
            badges = new List<GameObject>();
        }

        public void ShowBurst(Vector3 scale, Vector3 position)
        {
            if (burstObject != null)
            {
                burstObject.transform.LocalPositionSetter(position);
                burstObject.transform.LocalScaleSetter(scale);
            }
            if (burstEffect == null)
                return;
            burstEffect.SetActive(true);
            var effect = burstEffect.GetComponent<DrawBurstEffect>();
            if (effect != null)
                effect.finished = false;
        }

        public void FadeGlow()
        {
            if (glowObject != null)
                UIColorTransition.Begin(glowObject, 2f, new Color(1f, 1f, 1f, 0f));
        }

        public void ShowHelp() { WidgetSetters.ActiveTree(helpObject, true); }
        public void HideHelp() { WidgetSetters.ActiveTree(helpObject, false); }

        public bool AllRevealed()
        {
            foreach (DrawBoardSlot slot in slots)
                if (!slot.revealed)
                    return false;
            return true;
        }
    }
}
