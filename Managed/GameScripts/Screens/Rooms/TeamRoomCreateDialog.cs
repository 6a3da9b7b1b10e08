// The dialog that opens a team room: the stages of team battles as rows (their level bounds, or
// the locked text), a stage picked with the arrows, one of two modes, and the create request, sent
// once until the server answers. The chosen stage's row (until one is picked, the stage of the
// player's level, which the server takes then) and the chosen mode's button are marked.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class TeamRoomCreateDialog : MonoBehaviour
    {
        public const int TitleText = 4012;
        public const int SubtitleText = 4013;
        public const int LockedText = 4100;
        public const int NoStageText = -10315;
        public const int CreateKind = 1001;
        public const string DownArrowName = "ArrowDown";
        public const string RowPrefix = "Lv.";
        public const string RowSeparator = "-";
        public const string RoomNameFormat = "Room{0}";
        public const int RowDepth = 9;
        public const string ChosenFace = "green", PlainFace = "blue";

        public TeamHallController controller;
        public System.Collections.Generic.List<TeamStageRecord> stages;
        public UIGridLayout grid;
        public UIBitmapFont rowFont;
        public GameObject modeButtonA;
        public GameObject modeButtonB;
        public TeamStageRecord ownStage;
        public UITextWidget titleLabel;
        public UITextWidget subtitleLabel;
        public int selectedStageId;
        public int extraValue;
        public int mode;
        public int index;
        public bool busy;
        public int sequence;

        public TeamRoomCreateDialog() { mode = 1; }

        void OnEnable()
        {
            WidgetSetters.Text(titleLabel, RoomScreens.Text(TitleText));
            WidgetSetters.Text(subtitleLabel, RoomScreens.Text(SubtitleText));
            index = 0;
            stages = new System.Collections.Generic.List<TeamStageRecord>();
            if (grid != null)
                UIKitTools.DestroyChildrenImmediate(grid.TransformGetter());
            ownStage = TeamStageTable.FindForLevel(RoomScreens.OwnLevel());
            for (int i = 0; i < TeamStageTable.Count; i++)
            {
                TeamStageRecord record = TeamStageTable.GetAt(i);
                if (record == null)
                    continue;
                if (grid != null)
                    AddRow(record);
                stages.Add(record);
            }
            if (grid != null)
                grid.Reposition();
            UITabGroup tabs = modeButtonA != null && modeButtonA.transform.parent != null ? modeButtonA.transform.parent.GetComponent<UITabGroup>() : null;
            if (tabs != null)
                tabs.Select(0);
            extraValue = 2;
            ShowChoice();
        }

        public void ShowChoice()
        {
            int chosen = selectedStageId != 0 ? selectedStageId : ownStage != null ? ownStage.stageId : -1;
            if (grid != null && stages != null)
                for (int i = 0; i < stages.Count && i < grid.TransformGetter().childCount; i++)
                {
                    UITextWidget row = grid.TransformGetter().GetChild(i).GetComponent<UITextWidget>();
                    if (row != null)
                        row.SetColor(stages[i].stageId == chosen ? Color.Yellow : Color.White);
                }
            ShowChosen(modeButtonA, mode == 1);
            ShowChosen(modeButtonB, mode == 2);
        }

        static void ShowChosen(GameObject button, bool chosen)
        {
            UIStateButton face = button != null ? button.GetComponent<UIStateButton>() : null;
            if (face == null)
                return;
            face.normalSprite = face.hoverSprite = chosen ? ChosenFace : PlainFace;
            face.SetEnabled(true);
        }

        void AddRow(TeamStageRecord record)
        {
            var row = UIKitTools.AddWidget<UITextWidget>(grid.GameObjectGetter());
            if (rowFont != null)
                row.SetFont(rowFont);
            row.SetText(record.unlocked ? RowPrefix + RoomScreens.Decimal(record.low) + RowSeparator + RoomScreens.Decimal(record.high) : RoomScreens.Text(LockedText));
            row.TransformGetter().LocalScaleSetter(new Vector3(24f, 24f, 1f));
            row.SetColor(Color.White);
            row.SetDepth(RowDepth);
            row.SnapToPixels();
        }

        public void OnArrow(GameObject clicked)
        {
            if (clicked != null && clicked.name == DownArrowName)
                index = System.Math.Max(0, index - 1);
            else
                index = System.Math.Min(index + 1, System.Math.Max(0, TeamStageTable.Count - 1));
            TeamStageRecord record = TeamStageTable.GetAt(index);
            if (record != null)
                selectedStageId = record.stageId;
            ShowChoice();
        }

        public void OnModeA(GameObject clicked) { LogChoice(clicked); mode = 1; ShowChoice(); }

        public void OnModeB(GameObject clicked) { LogChoice(clicked); mode = 2; ShowChoice(); }

        static void LogChoice(GameObject clicked) { Debug.LogMessage("Team room mode: " + (clicked != null ? clicked.name : "")); }

        public void OnClose() { GameObjectGetter().SetActive(false); }

        public void OnCreate()
        {
            GameObjectGetter().SetActive(false);
            CreateStep();
        }

        // The server's answer to the create request lets the next one go.
        public void OnCreateAnswered() { busy = false; }

        public void OnExtraChoice() { extraValue = 1; }

        public void CreateStep()
        {
            if (busy)
                return;
            GameEventHub hub = RoomScreens.Hub;
            Inventory inventory = hub.inventory;
            if (inventory == null || inventory.GetFreeSlotCount(TeamHallController.MainBag) <= 0)
            {
                RoomScreens.TextMessage(TeamHallController.BagFullText);
                return;
            }
            if (selectedStageId < 0)
            {
                GameEventHub.ShowNotice(RoomScreens.Text(NoStageText));
                return;
            }
            if (hub.GetPlayerCount(TeamHallController.AttemptsCountId) <= 0)
            {
                RoomScreens.TextMessage(TeamHallController.NoAttemptsText);
                return;
            }
            sequence++;
            hub.teamRoomName = string.Format(CultureInfo.InvariantCulture, RoomNameFormat, sequence);
            MsgSender.Send11103(hub.teamRoomName, CreateKind, mode, selectedStageId);
            busy = true;
            if (controller != null && (selectedStageId == 0 || (ownStage != null && selectedStageId == ownStage.stageId)))
                controller.ShowHallPage();
        }
    }
}
