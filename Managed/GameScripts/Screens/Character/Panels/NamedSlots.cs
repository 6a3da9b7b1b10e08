// Orders the slots found below a panel by their objects' names (ascending, ordinal): the index in
// the result is the slot's position. Of two slots with one name the first found is kept and the
// other is logged and left out, so no position is shown twice.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.Character
{
    public static class NamedSlots
    {
        public static T[] OrderByName<T>(T[] found) where T : Component
        {
            var byName = new Dictionary<string, T>();
            foreach (T slot in found)
            {
                string name = slot.GameObjectGetter().name;
                if (byName.ContainsKey(name))
                {
                    Debug.LogWarningMessage("Two slots are named \"" + name + "\": the first is kept");
                    continue;
                }
                byName.Add(name, slot);
            }
            var names = new List<string>(byName.Keys);
            names.Sort(string.CompareOrdinal);
            return names.ConvertAll(name => byName[name]).ToArray();
        }
    }
}
