// The dungeon room the player is in: four places, the dungeon, member and bonus lines, the status
// line and the all-ready countdown. The leader opens, locks and clears places and starts the
// battle; the others toggle their ready state. Changes go to the server as place operations; its
// answers arrive through the lobby.
using System.Globalization;
using GameScripts.Net;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class PveRoomView : MonoBehaviour
    {
        public const int HintText = 9601;
        public const int CaptionText = 3104;
        public const int NoteText = 9637;
        public const int CountdownText = 9610;
        public const int MembersText = 4004;
        public const int InfoTextA = 3016;
        public const int InfoTextB = 3004;
        public const int InfoTextC = 3003;
        public const int DungeonText = 3215;
        public const int RateKind = 5;
        public const int OtherBonusSetting = 103;
        public const int FriendBonusSetting = 104;
        public const string RateFormat = "{0}%";
        public const string BonusFormat = "+{0}%";
        public const string Separator = " ";
        public const string CountSeparator = "/";

        public PveRoomPlace[] places = new PveRoomPlace[4];
        public PveRoomLobby lobby;
        public UITextWidget statusLabel;
        public GameObject startButton;
        // The start or ready button's caption: what a tap on it does.
        public UITextWidget startCaption;
        public PveRoomPlace myPlace;
        public UITextWidget dungeonLine;
        public UITextWidget memberLabel;
        public UITextWidget infoLabel;
        public UITextWidget hintLabel;
        public UITextWidget rateLabel;
        public UITextWidget captionLabel;
        public UITextWidget noteLabel;
        public UITextWidget countdownLabel;
        public UITextWidget bonusLabel;
        public bool isLeader;
        public int roomId;
        public int countdownSeconds;
        public float countdownLeft;
        public bool counting;
        public int friendBonus;
        public int otherBonus;

        public PveRoomView()
        {
            countdownSeconds = 10;
            countdownLeft = -1f;
            friendBonus = 15;
            otherBonus = 5;
        }

        void OnEnable()
        {
            RoomScreens.Hub.PveBonusChanged += OnBonusChanged;
            WidgetSetters.Text(countdownLabel, "");
            WidgetSetters.Text(hintLabel, RoomScreens.Text(HintText, countdownSeconds));
            WidgetSetters.Text(captionLabel, RoomScreens.Text(CaptionText));
            WidgetSetters.Text(noteLabel, RoomScreens.Text(NoteText));
            WidgetSetters.Text(rateLabel, RateLine(lobby != null ? lobby.bonusA : 0));
            otherBonus = RoomScreens.Setting(OtherBonusSetting, otherBonus);
            friendBonus = RoomScreens.Setting(FriendBonusSetting, friendBonus);
        }

        void OnDisable() { RoomScreens.Hub.PveBonusChanged -= OnBonusChanged; }

        static string RateLine(int bonus)
        {
            return string.Format(CultureInfo.InvariantCulture, RateFormat, RoomTables.Instance.Rate(RateKind) * bonus / 100);
        }

        void OnBonusChanged(int a, int b)
        {
            WidgetSetters.Text(rateLabel, RateLine(a));
            UpdateLines(b);
        }

        public void OnRoomCreated(S2CStructPveRoomCreate message)
        {
            if (message != null)
            {
                isLeader = true;
                roomId = message.Field1;
                myPlace = null;
                ShowAllEmpty();
                PveRoomPlace first = places[0];
                first.ShowLocal(this);
                first.memberId = RoomScreens.OwnId();
                first.isLeaderPlace = true;
                myPlace = first;
                WidgetSetters.ActiveTree(startButton, true);
                UpdateStatus();
                ShowDungeon(message.Field3);
                CheckAllReady();
                UpdateLines();
            }
            GameObjectGetter().SetActive(true);
        }

        void ShowAllEmpty()
        {
            foreach (PveRoomPlace place in places)
                if (place != null)
                {
                    place.Show(this, false, false);
                    place.memberId = 0;
                }
        }

        public void OnRoomEntered(S2CStructPveRoomEnter message)
        {
            isLeader = false;
            myPlace = null;
            if (message == null || message.Field1 < 1)
                return;
            GameObjectGetter().SetActiveRecursively(true);
            ShowAllEmpty();
            for (int i = 0; i < message.Field2.Count && i < places.Length; i++)
            {
                SocketStruct136 record = message.Field2[i];
                PveRoomPlace place = places[i];
                if (record == null || place == null)
                    continue;
                SocketStruct093 player = TeamMemberFields.Player(record);
                if (player != null)
                {
                    bool own = RoomScreens.IsOwn(player);
                    if (TeamMemberFields.LeaderFlag(record) == 1)
                    {
                        place.isLeaderPlace = true;
                        if (own)
                            isLeader = true;
                    }
                    if (own)
                        myPlace = place;
                    place.memberId = TeamMemberFields.Id(player);
                }
                place.Set(record, this);
            }
            roomId = message.Field1;
            UpdateStatus();
            UpdateLines();
            CheckAllReady();
            ShowDungeon(message.Field3);
        }

        public void OnPlaceEntered(SocketStruct136 record)
        {
            if (record == null || places == null)
                return;
            int position = TeamMemberFields.Position(record);
            if (position < 0 || position >= places.Length || places[position] == null)
                return;
            PveRoomPlace place = places[position];
            if (RoomScreens.IsOwn(TeamMemberFields.Player(record)))
            {
                myPlace = place;
                isLeader = TeamMemberFields.LeaderFlag(record) == 1;
            }
            place.Set(record, this);
            UpdateStatus();
            UpdateLines();
            CheckAllReady();
        }

        // True when the operation took the local player's place away.
        public bool OnPlaceOperated(int position, int operation)
        {
            if (places == null || position < 0 || position >= places.Length || places[position] == null)
                return false;
            PveRoomPlace place = places[position];
            bool lost = false;
            if (operation == PveRoomPlace.Locked)
            {
                lost = place.memberId == RoomScreens.OwnId() && place.memberId != 0;
                place.SetLocked(true);
                place.state = PveRoomPlace.Locked;
            }
            else if (operation == PveRoomPlace.Open)
            {
                place.state = PveRoomPlace.Open;
                lost = place.memberId == RoomScreens.OwnId() && place.memberId != 0;
                place.Show(this, false, false);
            }
            else
            {
                place.state = operation;
                WidgetSetters.Active(place.readyMark, operation == PveRoomPlace.Ready);
                UpdateStatus();
            }
            CheckAllReady();
            UpdateLines();
            return lost;
        }

        public int IndexOf(PveRoomPlace place) { return System.Array.IndexOf(places, place); }

        public void OnStartOrReady()
        {
            if (isLeader)
            {
                RoomScreens.Hub.pveBattleEntry.starting = true;
                MsgSender.Send40(roomId);
                return;
            }
            if (myPlace == null)
                return;
            if (myPlace.state == PveRoomPlace.NotReady)
                myPlace.state = PveRoomPlace.Ready;
            else if (myPlace.state == PveRoomPlace.Ready)
                myPlace.state = PveRoomPlace.NotReady;
            UpdateStatus();
            MsgSender.Send43(roomId, IndexOf(myPlace), myPlace.state);
        }

        public void Kick(PveRoomPlace place)
        {
            if (!isLeader || place == null || (place.state != PveRoomPlace.NotReady && place.state != PveRoomPlace.Ready))
                return;
            place.Show(this, false, false);
            MsgSender.Send43(roomId, IndexOf(place), PveRoomPlace.Open);
            UpdateLines();
        }

        public void ToggleLock(PveRoomPlace place)
        {
            if (!isLeader || place == null)
                return;
            if (place.state == PveRoomPlace.Open)
                place.Show(this, false, true);
            else if (place.state == PveRoomPlace.Locked)
                place.Show(this, false, false);
            MsgSender.Send43(roomId, IndexOf(place), place.state);
            UpdateLines();
        }

        public void UpdateStatus()
        {
            if (statusLabel == null)
                return;
            if (isLeader)
                RoomReadyTexts.ShowLeader(statusLabel, startCaption);
            else if (myPlace != null && (myPlace.state == PveRoomPlace.Ready || myPlace.state == PveRoomPlace.NotReady))
                RoomReadyTexts.ShowMember(statusLabel, startCaption, myPlace.state == PveRoomPlace.Ready);
        }

        public void ShowDungeon(int dungeonId)
        {
            PveDungeonRecord record = lobby != null ? lobby.FindRecord(dungeonId) : null;
            if (record == null)
                return;
            WidgetSetters.Text(infoLabel, RoomScreens.Text(InfoTextA) + RoomScreens.Text(InfoTextB) + Separator + record.firstValue + Separator
                                           + RoomScreens.Text(InfoTextC) + Separator + record.secondValue);
            WidgetSetters.Text(dungeonLine, RoomScreens.Text(DungeonText) + Separator + record.name);
        }

        public void UpdateLines() { UpdateLines(lobby != null ? lobby.bonusB : 0); }

        public void UpdateLines(int bonusBase)
        {
            int taken = 0, open = 0, total = 0;
            foreach (PveRoomPlace place in places)
            {
                if (place == null)
                    continue;
                if (place.memberId > 0)
                    taken++;
                if (place.state != PveRoomPlace.Locked)
                    open++;
                total += place.bonusPercent;
            }
            WidgetSetters.Text(bonusLabel, string.Format(CultureInfo.InvariantCulture, BonusFormat, bonusBase * total / 100));
            WidgetSetters.Text(memberLabel, RoomScreens.Text(MembersText) + Separator + RoomScreens.Decimal(taken) + CountSeparator + RoomScreens.Decimal(open));
        }

        // The countdown runs while every place but the leader's is ready or locked.
        public void CheckAllReady()
        {
            foreach (PveRoomPlace place in places)
            {
                if (place == null || place.isLeaderPlace)
                    continue;
                if (place.state == PveRoomPlace.Open || place.state == PveRoomPlace.NotReady)
                {
                    counting = false;
                    countdownLeft = -1f;
                    return;
                }
            }
            if (!counting)
            {
                counting = true;
                countdownLeft = countdownSeconds;
            }
        }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float delta)
        {
            if (counting && countdownLeft > 0f)
            {
                countdownLeft -= delta;
                WidgetSetters.Text(countdownLabel, RoomScreens.Text(CountdownText) + Separator + RoomScreens.Decimal((long)countdownLeft));
                if (countdownLeft <= 0f)
                {
                    if (isLeader && lobby != null)
                        lobby.OnBack();
                    counting = false;
                    countdownLeft = -1f;
                    WidgetSetters.Text(countdownLabel, "");
                }
            }
            else if (!counting && countdownLabel != null && countdownLabel.GameObjectGetter().activeSelf)
                countdownLabel.SetText("");
        }
    }
}
