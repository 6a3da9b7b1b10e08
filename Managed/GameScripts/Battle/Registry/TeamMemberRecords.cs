// The attribute records and looks of the battle members the server listed. A member's record is
// its class's player row, which takes the member's own info, live attributes and skills; the local
// member takes the hub's skills instead, and in a room battle the hub's own info and attributes
// too. A member whose class has no row has no record.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Battle
{
    public class TeamMemberRecords
    {
        readonly ConfigRecordCaches configs;
        // The appearance an item maps to; 0 for none.
        readonly Func<int, int> pairedAppearance;

        public TeamMemberRecords(ConfigRecordCaches configs, Func<int, int> pairedAppearance)
        {
            this.configs = configs;
            this.pairedAppearance = pairedAppearance;
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public static bool IsLocal(SocketStruct093 member) { return ListedPlayerFields.Id(member) == Hub.OwnPlayerId(); }

        // The local member takes the hub's own data when localData is set, any other member its own.
        public PlayerPojo_kx Record(SocketStruct093 member, bool localData)
        {
            PlayerPojo_kx record = ClassRecord(member);
            if (record == null)
                return null;
            if (localData && IsLocal(member))
            {
                record.TakeSkillList(LocalSkills());
                record.TakeLocalInfo(Hub.localPlayerInfo);
                record.ApplyAttributes(Hub.playerHeader);
            }
            else
                TakeMemberData(record, member, true);
            return record;
        }

        // A duel member takes its own info and live attributes; the local member the hub's skills.
        public PlayerPojo_kx DuelRecord(SocketStruct093 member)
        {
            PlayerPojo_kx record = ClassRecord(member);
            if (record == null)
                return null;
            bool local = IsLocal(member);
            if (local)
                record.TakeSkillList(LocalSkills());
            TakeMemberData(record, member, !local);
            return record;
        }

        // The local player's skills as the hub's player holds them.
        public static List<SkillListEntry> LocalSkills() { return BattleMemberFields.SkillsOf(Hub.Player != null ? Hub.Player.Field42 : null); }

        // With a bonus row, it replaces the first appearance and its mapped appearance the second
        // (the member's own second when it maps to none).
        public void Appearance(SocketStruct093 member, out string textA, out string textB)
        {
            int first = ListedPlayerFields.AppearanceA(member), second = ListedPlayerFields.AppearanceB(member);
            int bonus = BattleMemberFields.BonusRowId(member);
            if (bonus > 0)
            {
                first = bonus;
                int mapped = pairedAppearance(bonus);
                if (mapped >= 1)
                    second = mapped;
            }
            textA = configs.GetCachedRowText(first, 0);
            textB = configs.GetCachedRowText(second, 1);
        }

        PlayerPojo_kx ClassRecord(SocketStruct093 member)
        {
            return member != null ? configs.CreatePlayerRecord(PlayerPojo_kx.RowIdForClass(ListedPlayerFields.ClassNumber(member))) : null;
        }

        static void TakeMemberData(PlayerPojo_kx record, SocketStruct093 member, bool withSkills)
        {
            record.TakeMemberInfo(ListedPlayerFields.MemberInfo(member));
            record.ApplyAttributes(BattleMemberFields.LiveAttributes(member));
            if (withSkills)
                record.TakeSkillList(BattleMemberFields.Skills(member));
        }
    }
}
