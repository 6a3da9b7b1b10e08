// A battle member record (the room member list's contract) as the battle's set-up reads it beside
// what the listed-player fields give (id, class, appearances): the bonus row (the special item, 0 for none),
// the live attribute set, the skill list (skill id and its number) and the follower ids (the pet
// record's id while a pet is out). The local player's skill list is the player record's field 42.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.Battle
{
    public static class BattleMemberFields
    {
        public static int BonusRowId(SocketStruct093 member) { return member.Field13; }
        public static SocketStruct088 LiveAttributes(SocketStruct093 member) { return member.Field8; }

        public static List<SkillListEntry> Skills(SocketStruct093 member) { return SkillsOf(member.Field18); }

        public static int[] FollowerIds(SocketStruct093 member) { return FollowerIdsOf(member.Field16); }

        // The pet's id while it is out, else none.
        public static int[] FollowerIdsOf(SocketStruct150 pet)
        {
            return ListedPlayerFields.PetOut(pet) ? new[] { ListedPlayerFields.PetId(pet) } : new int[0];
        }

        // Each entry's key is the skill id, its value the skill's first number (cut to 32 bits); the
        // skills take the skill buttons' slots in their order.
        public static List<SkillListEntry> SkillsOf(List<StructKeyValue> entries)
        {
            if (entries == null)
                return null;
            var skills = new List<SkillListEntry>();
            foreach (StructKeyValue entry in entries)
                if (entry != null)
                    skills.Add(new SkillListEntry((int)entry.Field1, (int)entry.Field2, skills.Count));
            return skills;
        }
    }
}
