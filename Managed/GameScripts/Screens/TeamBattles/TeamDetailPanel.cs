// One team of a team battle: the time left in its state as a clock, the action button by state, the
// two member places and the entry lines. A refresh that asks for the shown team only ignores any
// other; before its first refresh the panel shows nothing and its buttons do nothing.
using System.Globalization;
using GameScripts.Net;
using GameScripts.Screens.Rooms;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.TeamBattles
{
    public class TeamDetailPanel : MonoBehaviour
    {
        public const int JoinActionText = 20000;
        public const int ChallengeActionText = 20047;
        public const int WaitingText = 20049;
        public const int OwnEntryText = 20026;
        public const string Pad = "0";
        public const string ClockSeparator = ":";
        public const string Placeholder = "--:--:--";

        public GameObject entryPrefab;
        public GameObject entryGrid;
        public UITextWidget timeLabel;
        public GameObject actionButton;
        public UITextWidget ownEntryLabel;
        public TeamMemberSlot memberSlot1;
        public TeamMemberSlot memberSlot2;
        public Component memberExtra1;
        public Component memberExtra2;
        public Component memberFrame1;
        public Component memberFrame2;
        public TeamMatchPanel matchPanel;
        public string member1Name;
        public string member2Name;
        public TeamInfoContract currentTeam;
        public TeamMemberListPanel memberListPanel;
        public long member1Id;
        public long member2Id;
        public float remaining;

        public TeamDetailPanel()
        {
            member1Name = "";
            member2Name = "";
            member1Id = -1;
            member2Id = -1;
        }

        public void Show(TeamInfoContract team) { Refresh(team, true, team.seconds, true); }

        public void Refresh(TeamInfoContract team, bool inTeam, float seconds, bool onlyIfSameTeam)
        {
            if (team == null || (onlyIfSameTeam && currentTeam != null && currentTeam.id != team.id))
                return;
            member1Id = member2Id = -1;
            currentTeam = team;
            remaining = seconds;
            if (team.memberIds.Count >= 1)
                member1Id = team.memberIds[0];
            if (team.memberIds.Count >= 2)
                member2Id = team.memberIds[1];
            string ownName = FillEntries(team);
            ShowAction(team, inTeam, ownName);
            ShowMember(member1Id, 0, memberFrame1, memberExtra1, memberSlot1, ref member1Name);
            ShowMember(member2Id, 1, memberFrame2, memberExtra2, memberSlot2, ref member2Name);
        }

        // The entry lines anew; the name of the player's own last entry.
        string FillEntries(TeamInfoContract team)
        {
            string ownName = "";
            if (entryGrid == null)
                return ownName;
            UIKitTools.DestroyChildrenImmediate(entryGrid.transform);
            long own = RoomScreens.OwnId();
            foreach (TeamEntryContract entry in team.entries)
            {
                if (entry == null)
                    continue;
                GameObject row = entryPrefab != null ? UIKitTools.AddChild(entryGrid, entryPrefab) : null;
                if (row == null)
                    continue;
                TeamEntryRow shown = row.GetComponent<TeamEntryRow>();
                if (shown != null)
                    shown.Show(entry);
                var drag = row.GetComponent<UIDragObject>();
                if (drag != null)
                    drag.target = entryGrid.transform;
                if (entry.secondPlayerId == own)
                    ownName = entry.firstName;
            }
            UIGridLayout layout = entryGrid.GetComponent<UIGridLayout>();
            if (layout != null)
                layout.Reposition();
            return ownName;
        }

        void ShowAction(TeamInfoContract team, bool inTeam, string ownName)
        {
            switch (team.state)
            {
                case 2:
                    if (!inTeam)
                    {
                        WidgetSetters.Active(ownEntryLabel, false);
                        if (team.memberIds.Count == 0)
                            WidgetSetters.Active(actionButton, false);
                        else
                            ShowActionButton(JoinActionText);
                    }
                    else
                        WidgetSetters.Active(actionButton, false);
                    ShowOwnEntryLabel(inTeam, ownName);
                    break;
                case 3:
                    long own = RoomScreens.Hub.memberDirectory.ownId;
                    if (own > 0 && (own == member1Id || own == member2Id))
                        ShowActionButton(ChallengeActionText);
                    else
                        WidgetSetters.Active(actionButton, false);
                    ShowOwnEntryLabel(inTeam, ownName);
                    break;
                case 4:
                case 6:
                    ShowOwnEntryLabel(inTeam, ownName);
                    WidgetSetters.Active(actionButton, false);
                    break;
            }
        }

        void ShowActionButton(int captionText)
        {
            if (actionButton == null)
                return;
            actionButton.SetActive(true);
            WidgetSetters.Text(actionButton.SearchComponentInChildren<UITextWidget>(), ExlTableSet.LookupText(captionText) ?? "");
            Collider collider = actionButton.collider;
            if (collider != null)
                collider.enabled = true;
        }

        void ShowMember(long id, int index, Component frame, Component extra, TeamMemberSlot slot, ref string name)
        {
            if (id == -1)
            {
                WidgetSetters.Active(frame, false);
                WidgetSetters.Active(extra, false);
                if (slot != null)
                    slot.SetTexts("", "");
                return;
            }
            WidgetSetters.Active(frame, true);
            WidgetSetters.Active(extra, true);
            string value = currentTeam.memberValues.Count > index ? RoomScreens.Decimal(currentTeam.memberValues[index]) : "";
            name = RoomScreens.Hub.memberDirectory.GetNameById(id);
            if (slot != null)
                slot.SetTexts(name, value);
        }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float delta)
        {
            int state = currentTeam != null ? currentTeam.state : -1;
            if (state == 2 || state == 3 || state == 6)
            {
                if (remaining > 0f)
                {
                    remaining -= delta;
                    WidgetSetters.Text(timeLabel, FormatClock(remaining));
                }
            }
            else if (state == 4 || state == 5)
                WidgetSetters.Text(timeLabel, ExlTableSet.LookupText(WaitingText) ?? "");
            else
                WidgetSetters.Text(timeLabel, Placeholder);
        }

        public static string FormatClock(float seconds)
        {
            int n = (int)seconds;
            int h = n / 3600, m = n % 3600 / 60, s = n % 3600 % 60;
            return Part(h) + ClockSeparator + Part(m) + ClockSeparator + Part(s);
        }

        static string Part(int value) { return (value < 10 ? Pad : "") + value.ToString(CultureInfo.InvariantCulture); }

        public void ShowOwnEntryLabel(bool show, string name)
        {
            if (!show)
            {
                WidgetSetters.Active(ownEntryLabel, false);
                return;
            }
            WidgetSetters.Active(ownEntryLabel, true);
            WidgetSetters.Text(ownEntryLabel, string.IsNullOrEmpty(name) ? "" : (ExlTableSet.LookupText(OwnEntryText) ?? "") + name);
        }

        // The amounts of the team's entries made for the player, from the entry table.
        public static int SumEntryValues(TeamInfoContract team, long playerId)
        {
            int sum = 0;
            ExlTable table = TeamBattleTables.Instance.Entries;
            foreach (TeamEntryContract entry in team.entries)
                if (entry != null && entry.firstPlayerId == playerId)
                    sum += TeamEntryRow.ParseAmount(TeamBattleTables.Cell(table, entry.itemId, TeamBattleTables.AmountColumn), entry.itemId);
            return sum;
        }

        public void OnActionClick()
        {
            if (currentTeam == null)
                return;
            if (currentTeam.state == 3)
            {
                MsgSender.Send20100(currentTeam.id);
                return;
            }
            WidgetSetters.Active(matchPanel, true);
            if (matchPanel != null)
                matchPanel.Show(member1Id, member2Id, member1Name, member2Name, currentTeam.id);
        }

        public void Close() { GameObjectGetter().SetActive(false); }

        public void OpenMemberList()
        {
            GameObjectGetter().SetActive(false);
            WidgetSetters.Active(memberListPanel, true);
            if (memberListPanel != null && currentTeam != null)
                memberListPanel.Show(currentTeam);
        }
    }
}
