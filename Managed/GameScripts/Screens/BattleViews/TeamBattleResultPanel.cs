// The close of a team battle: victory or defeat with its reward lines, then, five seconds on, the
// battle is torn down once and the game leaves for the team scene (or shows the return target when
// the battle came from the hall). The reward list and the result come from the team room state.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Rooms;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.BattleViews
{
    public class TeamBattleResultPanel : TeamResultPanelBase
    {
        public const string RewardFormat = "{0}{1}";
        public const string LineSeparator = "\n";
        public const string LeaveSceneName = "TeamHall";
        public const int LeaveScene = 7;
        public const int ReturnMode = 2;

        public GameObject returnTarget;
        public GameObject backdrop;
        public GameObject resultObject;
        public UITextWidget rewardLabel;
        public UITextWidget firstRewardLabel;
        public UITextWidget secondRewardLabel;
        public GameObject winObject;
        public GameObject loseObject;
        public GameObject extraA;
        public GameObject extraB;
        public GameObject optionalObject;
        public bool win;
        public float countdown;
        // Set by the first timeout: the tear-down and the scene change run once.
        public bool fired;

        bool waitingForResult;
        bool waitingForValue;

        public TeamBattleResultPanel() { countdown = 5f; }

        static PvaiModel State { get { return RoomScreens.Hub.pvaiModel; } }

        static readonly Dictionary<int, int> RewardTexts = new Dictionary<int, int>
        {
            { 1, 3003 }, { 2, 3004 }, { 4, 3005 }, { 5, 3006 }, { 6, 7006 }, { 7, 6005 }, { 8, 43 }, { 9, 9169 }, { 11, 9605 },
        };

        // Kinds 3, 10 and those outside 1 to 11 have no line; the amount's low 32 bits are shown.
        public static string RewardText(StructReward entry)
        {
            int text;
            if (entry == null || !RewardTexts.TryGetValue(entry.Field1, out text))
                return "";
            string name = entry.Field1 == 11 ? ExlTableSet.LookupText(text) ?? "" : RoomScreens.Text(text);
            return string.Format(System.Globalization.CultureInfo.InvariantCulture, RewardFormat, name, (int)entry.Field2);
        }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float delta)
        {
            countdown -= delta;
            if (countdown <= 0f && !fired)
                Timeout();
        }

        public void Timeout()
        {
            fired = true;
            GameEventHub hub = RoomScreens.Hub;
            bool returning = hub.sceneChoice.mode == ReturnMode;
            if (!returning)
            {
                ActorRegistry registry = NamedObjects.Component<ActorRegistry>(ActorComponent.RegistryObjectName);
                if (registry != null)
                    registry.EndBattleScene();
            }
            if (returning)
            {
                GameObjectGetter().SetActive(false);
                WidgetSetters.Active(returnTarget, true);
            }
            else
                hub.EnterScene(LeaveSceneName, LeaveScene);
        }

        public override void ShowResult(bool won)
        {
            if (State.lastEndList == null)
            {
                if (!waitingForResult)
                    State.LogAdded += OnResult;
                waitingForResult = true;
            }
            else
                Present(won);
        }

        public void OnResult(S2CStructPvaiEnd result)
        {
            State.LogAdded -= OnResult;
            waitingForResult = false;
            if (result == null)
                return;
            bool won = result.Field1 == 1;
            List<StructReward> entries = result.Field4;
            if (entries.Count > 0)
                WidgetSetters.Text(firstRewardLabel, RewardText(entries[0]));
            if (entries.Count > 1)
                WidgetSetters.Text(secondRewardLabel, RewardText(entries[1]));
            Present(won);
        }

        public void Present(bool won)
        {
            GameObjectGetter().SetActive(true);
            WidgetSetters.Active(backdrop, true);
            ShowWin(won);
            State.lastEndList = null;
        }

        void ShowWin(bool won)
        {
            WidgetSetters.Active(winObject, won);
            WidgetSetters.Active(loseObject, !won);
        }

        public void ShowRewardList(bool won, List<StructReward> entries)
        {
            GameObjectGetter().SetActive(true);
            WidgetSetters.Active(resultObject, true);
            string text = "";
            if (entries != null)
                foreach (StructReward entry in entries)
                    text = text + LineSeparator + RewardText(entry);
            WidgetSetters.Text(rewardLabel, text);
            ShowWin(won);
            State.selectedIndex = -1;
        }

        public void ShowValue(bool won)
        {
            if (State.selectedIndex == -1)
            {
                win = won;
                if (!waitingForValue)
                    RoomScreens.Hub.Signal173 += OnValue;
                waitingForValue = true;
            }
            else
                ShowValueNow(won, State.selectedIndex);
        }

        void OnValue()
        {
            ShowValueNow(win, State.selectedIndex);
            RoomScreens.Hub.Signal173 -= OnValue;
            waitingForValue = false;
        }

        public override void ShowValueNow(bool won, int value)
        {
            GameObjectGetter().SetActive(true);
            WidgetSetters.Text(rewardLabel, "" + RoomScreens.Decimal(value));
            WidgetSetters.Active(resultObject, true);
            ShowWin(won);
            State.selectedIndex = -1;
        }

        public void ShowExtras()
        {
            WidgetSetters.Active(optionalObject, false);
            WidgetSetters.Active(extraA, true);
            WidgetSetters.Active(extraB, true);
        }

        void OnDestroy()
        {
            State.LogAdded -= OnResult;
            RoomScreens.Hub.Signal173 -= OnValue;
        }
    }
}
