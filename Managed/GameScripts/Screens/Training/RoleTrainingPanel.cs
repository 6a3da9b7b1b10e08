// The role training screen: the current and the next stage's name, level cap, five bonuses and
// limit bonus, the points against the stage's need, the two figures, the row of stage nodes (reached
// ones and the next one can be tapped), the two training item counts and the three actions (train,
// the sub-panel, use a training item). What it shows is recomputed from the hub's training record,
// the player's level, the bag and the tables; points change only as the server says: a training
// result of 0 asks the server for the training record again instead of adding points itself.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameData.Training;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Character;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Training
{
    public class RoleTrainingPanel : MonoBehaviour
    {
        public const int ItemA = 601, ItemB = 600, IconItemA = 602, IconItemB = 603;
        public const int FlagOffTextId = 9474, FlagOnTextId = 9493, CostTextId = 9495, PointsShortTextId = 9489, PointsEnoughTextId = 9494;
        public const int GainTextId = 9499, InfoTextId = 9532, NoItemTextId = 9531, ResultFailTextId = 9527, ResultDoneTextId = 9526;
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public const string RequiredPrefix = "/";
        public const string CountPrefix = "x";
        public const string NoCountText = "0";
        public const string BonusPrefix = "+";
        public const string NextBonusPrefix = "+";
        public static readonly Vector3 TextOffset = new Vector3(0f, 20f, 0f);
        public static readonly Vector3 SubPanelPosition = new Vector3(210f, -220f, 0f);
        public static readonly Vector3 NodeDetailPosition = new Vector3(-180f, 0f, 0f);
        public static readonly Color ReachedVeil = new Color(255f, 255f, 255f, 0f);
        public static readonly Color NextVeil = new Color(1f, 1f, 1f, 0.7f);

        public UITextWidget stageNameLabel;
        public UITextWidget flagLabel;
        public UITextWidget titleNameLabel;
        public UITextWidget stageInfoLabel;
        public UITextWidget levelCapLabel;
        public UITextWidget levelLabel;
        public UIValueSlider levelSlider;
        public UITextWidget bonusLabel1, bonusLabel2, bonusLabel3, bonusLabel4;
        public UITextWidget limitLabel;
        public UITextWidget bonusLabel5;
        public UITextWidget nextBonusLabel1, nextBonusLabel2, nextBonusLabel3, nextBonusLabel4;
        public UITextWidget nextLimitLabel;
        public UITextWidget nextBonusLabel5;
        public UITextWidget pointsLabel;
        public UITextWidget requiredPointsLabel;
        public UITextWidget nextNameLabel, nextInfoLabel;
        public UIValueSlider pointsSlider;
        public UITextWidget costLabel;
        public UITextWidget pointsStateLabel;
        public GameObject gainTextParent;
        public UIStateButton actionButton1, actionButton2, actionButton3;
        public GameObject popupParent;
        public GameObject subPanelPrefab, resultPrefab, nodeDetailPrefab;
        public UITextWidget itemCountLabelA;
        public UIWidget itemIconA;
        public UITextWidget itemCountLabelB;
        public UIWidget itemIconB;
        public GameObject noticeParent;
        public PreviewAvatarBinder currentFigure;
        public SecondPreviewAvatarBinder nextFigure;
        public Component currentFigureAnchor, nextFigureAnchor;
        public GameObject[] stageNodes;
        public UIImageWidget[] digitImages;
        public GameObject[] itemSlots;
        public GameObject extraPanel;
        public GameObject resultWindow, nodeDetailWindow;
        public int pointsPerAction;
        public int effectiveLevel;
        public int digitCursor;
        public int nextFigureId, currentFigureId;
        public int nextBase;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static RoleTrainingState State { get { return Hub.roleTraining; } }
        static TrainingTables Tables { get { return TrainingTables.Instance; } }

        static string Text(int id) { return ExlTableSet.GetText(id) ?? ""; }
        static string Number(int n) { return n.ToString(CultureInfo.InvariantCulture); }

        void Start()
        {
            GameEventHub hub = Hub;
            hub.Signal156 += OnResultA;
            hub.Signal155 += OnResultC;
            hub.Signal154 += OnResultB;
            hub.Signal153 += OnTrainingInfo;
            hub.Signal176 += OnItemsChanged;
            hub.Signal175 += OnItemsChanged;
            foreach (UIImageWidget digit in digitImages ?? new UIImageWidget[0])
                if (digit != null)
                    digit.GameObjectGetter().SetActive(false);
            WidgetSetters.Active(extraPanel, false);
            Refresh();
            RefreshFigures();
            ShowItemIcons();
        }

        void OnDestroy()
        {
            GameEventHub hub = Hub;
            hub.Signal156 -= OnResultA;
            hub.Signal155 -= OnResultC;
            hub.Signal154 -= OnResultB;
            hub.Signal153 -= OnTrainingInfo;
            hub.Signal176 -= OnItemsChanged;
            hub.Signal175 -= OnItemsChanged;
        }

        static int PlayerLevel { get { return Hub.Player != null ? PlayerFields.Level(Hub.Player) : 0; } }

        public void Refresh()
        {
            RoleTrainingState state = State;
            Inventory bags = Hub.inventory;
            state.itemCountA = bags != null ? bags.CountItemsById(ItemA) : 0;
            state.itemCountB = bags != null ? bags.CountItemsById(ItemB) : 0;
            TrainingStage current = Tables.Stage(state.stage);
            if (current == null)
                return;
            TrainingStage next = Tables.Stage(state.stage + 1);
            int level = PlayerLevel;
            bool belowCap = level < current.levelCap;
            levelLabel.SetText(Number(belowCap ? level : current.levelCap));
            levelSlider.SetValue(belowCap ? (float)level / current.levelCap : 1f);
            effectiveLevel = int.Parse(levelLabel.GetText(), CultureInfo.InvariantCulture);
            PlaceFigures(current);

            int capNext = next != null ? next.levelCap : current.levelCap;
            int levelNext = level < capNext ? level : capNext;
            int bonusBase = current.bonusBase * effectiveLevel / 10;
            nextBase = next != null ? next.bonusBase * levelNext / 10 : bonusBase;

            pointsPerAction = current.pointsPerAction;
            titleNameLabel.SetText(current.name);
            stageNameLabel.SetText(current.name);
            stageInfoLabel.SetText(current.description);
            levelCapLabel.SetText(Number(current.levelCap));
            costLabel.SetText(GameEventHub.FormatOrRaw(Text(CostTextId), new object[] { pointsPerAction, ItemName(current.costItem), current.costAmount }));
            pointsLabel.SetText(Number(state.points));
            requiredPointsLabel.SetText(RequiredPrefix + Number(current.pointsRequired));
            itemCountLabelA.SetText(state.itemCountA < 1 ? NoCountText : CountPrefix + Number(state.itemCountA));
            itemCountLabelB.SetText(state.itemCountB < 1 ? NoCountText : CountPrefix + Number(state.itemCountB));
            ShowDigits(current.bonusBase);

            DungeonCounterFormat.Rebuild(current.limitBonus);
            TrainingStage limitRow = next ?? current;
            limitLabel.SetText(BonusPrefix + Number(current.limitBonus));
            nextLimitLabel.SetText(NextBonusPrefix + Number(limitRow.limitBonus));
            UITextWidget[] bonuses = { bonusLabel1, bonusLabel2, bonusLabel3, bonusLabel4, bonusLabel5 };
            UITextWidget[] nextBonuses = { nextBonusLabel1, nextBonusLabel2, nextBonusLabel3, nextBonusLabel4, nextBonusLabel5 };
            for (int i = 0; i < bonuses.Length; i++)
            {
                bonuses[i].SetText(BonusPrefix + Number(TrainingBonus.Of(bonusBase, state.coefficients[i], effectiveLevel)));
                nextBonuses[i].SetText(NextBonusPrefix + Number(TrainingBonus.Of(nextBase, state.coefficients[i], levelNext)));
            }

            flagLabel.SetText(Text(state.flag == 0 ? FlagOffTextId : FlagOnTextId));
            bool shortOfPoints = state.points < current.pointsRequired;
            pointsStateLabel.SetText(Text(shortOfPoints ? PointsShortTextId : PointsEnoughTextId));
            pointsSlider.SetValue(shortOfPoints ? (float)state.points / current.pointsRequired : 1f);

            if (next == null)
                foreach (UIStateButton button in new[] { actionButton1, actionButton2, actionButton3 })
                    button.SetEnabled(false);
            nextNameLabel.SetText((next ?? current).name);
            nextInfoLabel.SetText((next ?? current).description);
            ShowNodes(state.stage, next);
        }

        void PlaceFigures(TrainingStage current)
        {
            Transform placed = currentFigureAnchor.TransformGetter();
            placed.LocalPositionSetter(new Vector3(current.currentX, current.currentY, 0f));
            placed.LocalScaleSetter(new Vector3(current.currentScaleX, current.currentScaleY, 0f));
            placed = nextFigureAnchor.TransformGetter();
            placed.LocalPositionSetter(new Vector3(current.nextX, current.nextY, 0f));
            placed.LocalScaleSetter(new Vector3(current.nextScaleX, current.nextScaleY, 0f));
        }

        // The bonus base in sprite digits named by their characters; digits left from a longer
        // number stay.
        void ShowDigits(int bonusBase)
        {
            foreach (char digit in Number(bonusBase))
            {
                if (digitCursor >= digitImages.Length)
                    break;
                UIImageWidget image = digitImages[digitCursor++];
                image.GameObjectGetter().SetActive(true);
                image.SetSpriteName(digit.ToString());
            }
            digitCursor = 0;
        }

        void ShowNodes(int stage, TrainingStage next)
        {
            for (int j = 1; j <= stageNodes.Length; j++)
            {
                GameObject node = stageNodes[j - 1];
                if (stage < j)
                {
                    SetTappable(node, false);
                    continue;
                }
                TrainingStage reached = Tables.Stage(j);
                if (reached != null)
                    MarkNode(node, reached.nodeId, ReachedVeil, 0);
            }
            if (next != null && stage >= 0 && stage < stageNodes.Length)
            {
                MarkNode(stageNodes[stage], next.nodeId, NextVeil, 1);
                SetTappable(stageNodes[stage], true);
            }
        }

        static void SetTappable(GameObject node, bool on)
        {
            var collider = node.GetComponent(typeof(Collider)) as Collider;
            if (collider != null)
                collider.enabled = on;
        }

        static void MarkNode(GameObject node, int nodeId, Color veil, int kind)
        {
            var item = node.GetComponent(typeof(TrainingNodeItem)) as TrainingNodeItem;
            if (item == null)
                return;
            string icon = TrainingTables.Text("Training node", Tables.Nodes, nodeId, "icon");
            if (icon != null && item.icon != null)
                item.icon.SetSpriteName(icon);
            if (item.veil != null)
                item.veil.SetColor(veil);
            item.kind = kind;
            item.nodeId = nodeId;
            if (item.marker != null)
                item.marker.GameObjectGetter().SetActive(false);
        }

        static string ItemName(int templateId)
        {
            ExlTable items = ExlTableSet.ConfigTable007;
            return items != null ? items.GetCell(templateId, ExlColumnIndex007.name) as string ?? "" : "";
        }

        public void RefreshFigures()
        {
            TrainingStage current = Tables.Stage(State.stage);
            if (current == null)
                return;
            TrainingStage next = Tables.Stage(State.stage + 1);
            currentFigureId = current.figureId;
            nextFigureId = (next ?? current).figureId;
            string look = TrainingTables.Text("Training figure", Tables.Figures, currentFigureId, "texture");
            if (look != null && currentFigure != null)
                currentFigure.ApplyExtraLook(look);
            look = TrainingTables.Text("Training figure", Tables.Figures, nextFigureId, "texture");
            if (look != null && nextFigure != null)
                nextFigure.ApplyExtraLook(look);
        }

        public void ShowItemIcons()
        {
            ShowItemIcon(IconItemA, itemIconA, 0);
            ShowItemIcon(IconItemB, itemIconB, 1);
        }

        void ShowItemIcon(int templateId, UIWidget icon, int slot)
        {
            ExlTable items = ExlTableSet.ConfigTable007;
            string iconName = items != null && items.HasRow(templateId) ? items.GetCell(templateId, ExlColumnIndex007.icon) as string : null;
            if (iconName == null)
                return;
            if (icon != null)
                icon.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(iconName, icon, false));
            var shown = itemSlots != null && slot < itemSlots.Length && itemSlots[slot] != null
                ? itemSlots[slot].GetComponent(typeof(ItemSlotBase)) as ItemSlotBase : null;
            if (shown != null)
                shown.SetDataById(templateId);
        }

        public void OnTrainingInfo(int flag, int stage, int points, int playerId)
        {
            Refresh();
            RisingTextPopup.Spawn(FloatingTextPrefab, noticeParent, Text(InfoTextId), Color.Green, TextOffset);
        }

        public void OnResultA(int result) { OnResult(result); }

        // A gain is also confirmed to the server.
        public void OnResultB(int result)
        {
            OnResult(result);
            if (result == 0)
                MsgSender.Send12702();
        }

        // After a gain the server is asked for its training record, which carries the points.
        void OnResult(int result)
        {
            if (result == 0)
            {
                RisingTextPopup.Spawn(FloatingTextPrefab, gainTextParent, GameEventHub.FormatOrRaw(Text(GainTextId), new object[] { pointsPerAction }),
                                      Color.Green, TextOffset);
                MsgSender.Send12701();
            }
            else if (result == 1)
            {
                Refresh();
                RefreshFigures();
            }
        }

        public void OnResultC(int result)
        {
            UIKitTools.DestroyChildren(popupParent.transform);
            resultWindow = UIKitTools.AddChild(popupParent, resultPrefab);
            var notice = resultWindow.GetComponent(typeof(NoticePopup)) as NoticePopup;
            if (notice == null)
                return;
            if (result == 0)
                notice.Show(Text(ResultFailTextId), 0, 0);
            else if (result == 1)
                notice.Show(Text(ResultDoneTextId), 1, 0);
        }

        public void OnItemsChanged(object item, int value) { Refresh(); }

        public void ShowExtraPanel() { extraPanel.SetActive(true); }
        public void HideExtraPanel() { extraPanel.SetActive(false); }

        // The flag turned over here only: nothing is sent.
        public void ToggleFlag()
        {
            RoleTrainingState state = State;
            state.flag = state.flag == 0 ? 1 : 0;
            flagLabel.SetText(Text(state.flag == 1 ? FlagOnTextId : FlagOffTextId));
        }

        public void OnActionButton(GameObject tapped)
        {
            var action = tapped != null ? tapped.GetComponent(typeof(TrainingNodeItem)) as TrainingNodeItem : null;
            if (action == null)
                return;
            if (action.kind == 0)
                MsgSender.Send12701();
            else if (action.kind == 1)
                UIKitTools.AddChild(popupParent, subPanelPrefab).transform.LocalPositionSetter(SubPanelPosition);
            else if (action.kind == 2)
                UseTrainingItem();
        }

        void UseTrainingItem()
        {
            if (State.itemCountA < 1)
            {
                GameEventHub.RaiseTextMessage(NoItemTextId, null);
                return;
            }
            List<ClientItem> held = Hub.inventory != null ? Hub.inventory.FindItemsById(0, ItemA) : new List<ClientItem>();
            if (held.Count > 0)
                MsgSender.Send10208(held[0].uniqueId, -1, 0);
        }

        public void OnNodeTapped(GameObject tapped)
        {
            var node = tapped != null ? tapped.GetComponent(typeof(TrainingNodeItem)) as TrainingNodeItem : null;
            nodeDetailWindow = UIKitTools.AddChild(popupParent, nodeDetailPrefab);
            nodeDetailWindow.transform.LocalPositionSetter(NodeDetailPosition);
            var popup = nodeDetailWindow.GetComponent(typeof(TrainingNodeDetailPopup)) as TrainingNodeDetailPopup;
            if (popup != null && node != null)
            {
                popup.nodeId = node.nodeId;
                popup.stage = node.stage;
                popup.kind = node.kind;
            }
        }
    }
}
