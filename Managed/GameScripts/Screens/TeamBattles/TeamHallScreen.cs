// The hall of a team battle: the teams in fixed slots (team id k in slot k - 1), the latest list of
// team records, and the panel that fits a tapped team's state. It asks for the teams when it starts
// and hears five hub events while enabled. Team ids without a slot are skipped with a log line.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rooms;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.TeamBattles
{
    public class TeamHallScreen : MonoBehaviour
    {
        public const int NoticeTitleText = 3612;

        public TeamSlotItem[] teamSlots = new TeamSlotItem[0];
        public TeamJoinPanel joinPanel;
        public TeamDetailPanel detailPanel;
        public TeamIntroPanel introPanel;
        public GameObject hallOpenMarker;
        public Object noticeAnchor;
        public Component infoPanel;
        public List<TeamInfoContract> teams;
        public TeamMemberListPanel memberListPanel;

        public static TeamHallScreen Instance;

        static GameEventHub Hub { get { return RoomScreens.Hub; } }

        void Start()
        {
            Instance = this;
            MsgSender.Send20000();
            OnHallState(Hub.teamHallState);
        }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.serverClock.GetClock().SendClientTime();
            hub.TeamListReceived += OnTeamList;
            hub.TeamUpdated += OnTeamUpdated;
            hub.TeamHallStateChanged += OnHallState;
            hub.TeamEntriesReceived += OnEntriesReceived;
            hub.TeamNoticeReceived += OnNotice;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.TeamListReceived -= OnTeamList;
            hub.TeamUpdated -= OnTeamUpdated;
            hub.TeamHallStateChanged -= OnHallState;
            hub.TeamEntriesReceived -= OnEntriesReceived;
            hub.TeamNoticeReceived -= OnNotice;
        }

        public void ShowInfoPanel() { WidgetSetters.Active(infoPanel, true); }

        public void RequestEntries() { MsgSender.Send20005(); }

        public void RequestHallAction() { MsgSender.Send20003(); }

        // The slot of a team id; none (logged) for an id without a slot.
        TeamSlotItem SlotOf(TeamInfoContract team)
        {
            int index = team.id - 1;
            if (teamSlots == null || index < 0 || index >= teamSlots.Length || teamSlots[index] == null)
            {
                Debug.LogWarningMessage("Team " + team.id + " has no slot in the hall (" + (teamSlots != null ? teamSlots.Length : 0) + " slots)");
                return null;
            }
            return teamSlots[index];
        }

        void ShowInSlot(TeamInfoContract team)
        {
            TeamSlotItem slot = team != null ? SlotOf(team) : null;
            if (slot != null)
                slot.Show(team, this);
        }

        public void OnTeamList(List<TeamInfoContract> list)
        {
            teams = list;
            if (list != null)
                foreach (TeamInfoContract team in list)
                    ShowInSlot(team);
        }

        static bool ShowsDetail(int state) { return state == 2 || state == 3 || state == 4 || state == 6; }

        public void OnTeamUpdated(TeamInfoContract team)
        {
            if (team == null)
                return;
            ShowInSlot(team);
            ReplaceTeam(team);
            if (detailPanel != null && detailPanel.GameObjectGetter().activeSelf && ShowsDetail(team.state))
                detailPanel.Refresh(team, IsInAnyTeam(), team.seconds, true);
        }

        public void ReplaceTeam(TeamInfoContract team)
        {
            if (teams == null)
                return;
            teams.RemoveAll(t => t != null && t.id == team.id);
            teams.Add(team);
        }

        public bool IsInAnyTeam() { return teams != null && teams.Exists(t => t != null && t.membership == 1); }

        // True when the player holds a set place in a team other than teamId; teamName is that
        // team's name (after false: the last team looked at).
        public bool FindOtherTeamWithMe(long teamId, out string teamName)
        {
            teamName = "";
            if (teams == null)
                return false;
            long own = Hub.memberDirectory.ownId;
            foreach (TeamInfoContract team in teams)
            {
                if (team == null || team.id == teamId)
                    continue;
                teamName = TeamBattleTables.Cell(TeamBattleTables.Instance.Teams, team.id, TeamBattleTables.NameColumn);
                foreach (TeamMemberContract member in team.members)
                    if (member != null && member.playerId == own && member.secondValue != TeamMemberContract.NotSet)
                        return true;
            }
            return false;
        }

        public void OpenTeam(TeamInfoContract team, float seconds)
        {
            if (team == null)
                return;
            switch (team.state)
            {
                case 0:
                case 5:
                    WidgetSetters.Active(introPanel, true);
                    if (introPanel != null)
                        introPanel.Show(team.id, team.introValue, team);
                    break;
                case 1:
                    WidgetSetters.Active(joinPanel, true);
                    WidgetSetters.Active(introPanel, false);
                    if (joinPanel != null)
                        joinPanel.Show(team, false);
                    break;
                case 2:
                case 3:
                case 4:
                case 6:
                    WidgetSetters.Active(detailPanel, true);
                    WidgetSetters.Active(introPanel, false);
                    if (detailPanel != null)
                        detailPanel.Refresh(team, IsInAnyTeam(), seconds, false);
                    break;
            }
        }

        public void OnEntriesReceived(TeamEntriesContract received)
        {
            if (received == null || teams == null)
                return;
            foreach (TeamInfoContract team in teams)
            {
                if (team == null || team.id != received.teamId)
                    continue;
                team.extraEntries.AddRange(received.entries);
                if (memberListPanel != null && memberListPanel.GameObjectGetter().activeSelf)
                    memberListPanel.Show(team);
            }
        }

        public void OnNotice(TeamNoticeContract notice)
        {
            var anchor = noticeAnchor as GameObject;
            if (anchor == null && noticeAnchor is Component)
                anchor = ((Component)noticeAnchor).GameObjectGetter();
            GameObject popup = new Toast().ShowPlain(notice != null ? notice.text : "", anchor);
            ToastPopup shown = popup != null ? popup.GetComponent<ToastPopup>() : null;
            if (shown != null)
                WidgetSetters.Text(shown.titleLabel, ExlTableSet.LookupText(NoticeTitleText) ?? "");
        }

        public void OnHallState(int state) { WidgetSetters.Active(hallOpenMarker, state == 1); }
    }
}
