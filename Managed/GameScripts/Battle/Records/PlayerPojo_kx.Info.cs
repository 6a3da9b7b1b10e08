// The server's info about a player copied into the record: a room member's or the local player's
// info (level, name, info list, class and info values) and the skill list.
using System.Collections.Generic;
using GameScripts.GameState;

namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        // Info values below 0 and a level of 0 or below mean "no value"; an empty name keeps the
        // table's name and an empty list the record's list. The class is always taken.
        public void TakeMemberInfo(RoomMemberInfo info)
        {
            if (info == null)
                return;
            if (info.valueC >= 0) infoValueC = info.valueC;
            if (info.valueA >= 0) infoValueA = info.valueA;
            if (info.valueB >= 0) infoValueB = info.valueB;
            TakeCommonInfo(info.level, info.name, info.infoList, info.classValue);
        }

        // As for a member, but the local info has no first info value: infoValueA is left alone.
        public void TakeLocalInfo(LocalPlayerInfo info)
        {
            if (info == null)
                return;
            if (info.valueC >= 0) infoValueC = info.valueC;
            if (info.valueB >= 0) infoValueB = info.valueB;
            TakeCommonInfo(info.level, info.displayName, info.infoList, info.classValue);
        }

        void TakeCommonInfo(int level, string infoName, List<object> list, int infoClass)
        {
            if (level > 0)
                SetBarLabelValue(level);
            if (!string.IsNullOrEmpty(infoName))
                name = infoName;
            if (list != null && list.Count > 0)
                infoList = list;
            classValue = infoClass;
        }

        // Rebuilds skillState for the record's class from the entries in list order.
        public void TakeSkillList(IList<SkillListEntry> entries)
        {
            if (entries == null)
                return;
            var calculator = new SkillCalculator();
            calculator.SetUp(classValue);
            foreach (SkillListEntry entry in entries)
                if (entry != null)
                    calculator.Add(entry.skillId, entry.valueA, entry.valueB);
            skillState = calculator.Result();
        }
    }
}
