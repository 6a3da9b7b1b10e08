// Orders the slots found below a panel by their objects' names (ascending, ordinal): the index in
// the result is the slot's position. Two slots with one name both take the first of them found
// (logged), so the slots after them keep their positions.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.Character
{
    public static class NamedSlots
    {
        public static T[] OrderByName<T>(T[] found) where T : Component
        {
            var firstOfName = new Dictionary<string, T>();
            var names = new List<string>();
            foreach (T slot in found)
            {
                string name = slot.GameObjectGetter().name;
                names.Add(name);
                if (firstOfName.ContainsKey(name))
                    Debug.LogWarningMessage("Two slots are named \"" + name + "\": both positions show the first");
                else
                    firstOfName.Add(name, slot);
            }
            names.Sort(string.CompareOrdinal);
            return names.ConvertAll(name => firstOfName[name]).ToArray();
        }
    }
}
