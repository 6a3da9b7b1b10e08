// Placing the fighters of the battles with several players from the member list the server gave
// the hub: the room battle's members against monsters, the opposing players of the versus
// battles, and the two teams of a duel. A member whose class has no player row is skipped and
// does not count in the placement index.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const float VersusTimeLimit = 180f;
        // The versus battles place three opponents at the thirds of the field whatever their number.
        public const int VersusFormationCount = 3;

        static List<SocketStruct093> Members() { return Hub.battleMembers; }

        // Read at each use, since a test may replace configs.
        TeamMemberRecords Team() { return new TeamMemberRecords(configs, AppearanceIdOfItem); }

        public void SetUpRoomActors()
        {
            state.battleRunning = false;
            ResetStage();
            List<SocketStruct093> members = Members();
            int placed = 0;
            foreach (SocketStruct093 member in members)
            {
                PlayerPojo_kx record = MemberRecord(member, true);
                if (record == null)
                    continue;
                string textA, textB;
                Team().Appearance(member, out textA, out textB);
                long id = ListedPlayerFields.Id(member);
                PlacePlayerActor(members.Count, -1, id, record, placed++, textA, textB, BattleMemberFields.FollowerIds(member));
                ApplyMemberBonus(member, scene.playerActors);
                if (!TeamMemberRecords.IsLocal(member))
                    AddMemberBar(ui.leftMemberPanel, 1, id, record);
            }
            SpawnInitialWaves();
            if (ui.goalDisplay != null && state.winCondition == 1)
                ShowGoalTimeAndKills(state.timeLimit, state.killTarget);
            else if (ui.goalDisplay != null && (state.winCondition == 2 || state.winCondition == 4))
                ShowGoalKills(state.killTarget);
            state.battleOver = false;
            StopAllActors();
        }

        public void SetUpVersusActors()
        {
            state.timeLimit = VersusTimeLimit;
            List<SocketStruct093> members = Members();
            int placed = 0;
            foreach (SocketStruct093 member in members)
            {
                PlayerPojo_kx record = MemberRecord(member, false);
                if (record == null)
                    continue;
                string textA, textB;
                Team().Appearance(member, out textA, out textB);
                long id = ListedPlayerFields.Id(member);
                PlaceOpponentActor(VersusFormationCount, 1, id, record, placed++, textA, textB, BattleMemberFields.FollowerIds(member));
                ApplyMemberBonus(member, scene.monsterActors);
                AddMemberBar(ui.rightMemberPanel, members.Count > 1 ? 1 : 0, id, record);
            }
            if (ui.goalDisplay != null)
                ShowGoalTimeBare(state.elapsedTime);
            StartVersusBattle();
        }

        public void SetUpDuelActors()
        {
            state.timeLimit = 0f;
            List<SocketStruct093> members = Members();
            if (members.Count >= 2)
            {
                state.memberCount = members.Count;
                // The local member's team is the positions of its own parity (an empty entry before
                // it does not shift it into the other team).
                int local = members.FindIndex(m => m != null && TeamMemberRecords.IsLocal(m));
                if (local >= 0)
                {
                    int localFirst = local % 2;
                    PlaceDuelTeam(localFirst, false);
                    PlaceDuelTeam(1 - localFirst, true);
                    state.promptState = 1;
                }
            }
            if (ui.goalDisplay != null)
                ShowGoalTimeBare(state.timeLimit);
        }

        // The team on positions first, first + 2, ... of the member list; side 1 stands right.
        public void PlaceDuelTeam(int first, bool opponents)
        {
            List<SocketStruct093> members = Members();
            int side = first >= 1 ? 1 : -1;
            int barSide = state.memberCount > 2 ? 1 : 0;
            int count = members.Count / 2;
            int placed = 0;
            for (int p = first; p < members.Count; p += 2)
            {
                SocketStruct093 member = members[p];
                PlayerPojo_kx record = Team().DuelRecord(member);
                if (record == null)
                    continue;
                string textA, textB;
                Team().Appearance(member, out textA, out textB);
                long id = ListedPlayerFields.Id(member);
                int[] followers = BattleMemberFields.FollowerIds(member);
                if (opponents)
                {
                    PlaceOpponentActor(count, side, id, record, placed++, textA, textB, followers);
                    AddMemberBar(ui.rightMemberPanel, barSide, id, record);
                }
                else
                {
                    PlacePlayerActor(count, side, id, record, placed++, textA, textB, followers);
                    if (!TeamMemberRecords.IsLocal(member))
                        AddMemberBar(ui.leftMemberPanel, barSide, id, record);
                }
                ApplyMemberBonus(member, opponents ? scene.monsterActors : scene.playerActors);
            }
        }

        // The member's attribute record from its class's row; the local member takes the hub's own
        // data when localData is set, any other member its own. Null when the class has no row.
        PlayerPojo_kx MemberRecord(SocketStruct093 member, bool localData) { return Team().Record(member, localData); }

        void ApplyMemberBonus(SocketStruct093 member, Dictionary<long, ActorObjectPojo_kx> placedIn)
        {
            int bonus = BattleMemberFields.BonusRowId(member);
            ActorObjectPojo_kx actor;
            if (bonus > 0 && placedIn != null && placedIn.TryGetValue(ListedPlayerFields.Id(member), out actor) && actor != null)
                ApplyActorBonusRow(actor, bonus);
        }

        // The appearance an item maps to (the item it is paired with; 0 for none).
        public virtual int AppearanceIdOfItem(int itemId) { return GameData.Items.ItemLooks.GetPairedItemId(itemId); }
    }
}
