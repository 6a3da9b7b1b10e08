// The guides a role has seen through to their end, kept in the player preferences under the role's
// id, so that a guide the scene's entry would start again (its quest still in progress) stays away
// at the next sign-in and after the link comes back. A sequence left half way is not kept: it comes
// back where the role stands.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameData.Guides
{
    public static class FinishedGuides
    {
        public const string KeyPrefix = "GuidesFinished.";

        // The ids kept for the signed-in role; none before a role has signed in.
        public static HashSet<int> Load()
        {
            var ids = new HashSet<int>();
            string key = RoleKey();
            if (key == null)
                return ids;
            foreach (string piece in PlayerPrefs.GetString(key, "").Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries))
            {
                int id;
                if (int.TryParse(piece, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out id))
                    ids.Add(id);
            }
            return ids;
        }

        // The guides of a sequence that ended join those kept before.
        public static void Remember(IEnumerable<int> guideIds)
        {
            string key = RoleKey();
            if (key == null)
                return;
            HashSet<int> ids = Load();
            ids.UnionWith(guideIds);
            var sorted = new List<int>(ids);
            sorted.Sort();
            var texts = sorted.ConvertAll(id => id.ToString(CultureInfo.InvariantCulture));
            PlayerPrefs.StoreString(key, string.Join(",", texts.ToArray()));
            PlayerPrefs.Save();
        }

        static string RoleKey()
        {
            var self = Singleton<GameEventHub>.instance.selfInfo as SocketStruct102;
            return self != null ? KeyPrefix + self.Field1.ToString(CultureInfo.InvariantCulture) : null;
        }
    }
}
