// The player's contacts: edits the hub's roster list in place and raises the hub's roster
// notifications, queues the contact records the interface announces one at a time, and keeps the
// items of the last inspected player.
//
// A contact record (StructFriend) as the roster reads it: Field1 the 64-bit player id (the key),
// Field2 the name, Field3 value A, Field4 the status (1 active), Field5 value B, Field6 the mark
// (0 or 1), Field9 the state, Field11 flag C, Field12 flag D (1, 0 or -1).
using System.Collections;
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.GameData
{
    public class ContactRoster
    {
        public const int ActiveStatus = 1;

        public readonly List<StructFriend> pending = new List<StructFriend>();
        // The name and number of the server's friend notice (11019).
        public string name;
        public int number;
        public SocketStruct180 inspected;
        public readonly List<ClientItem> inspectedItems = new List<ClientItem>();
        ArrayList auxList;
        public bool announcing;
        public int listLimit = 15;
        public int pageLimit = 5;

        public ArrayList AuxList { get { return auxList; } set { auxList = value; } }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static List<StructFriend> Roster { get { return Hub.rosterHolder.Field1; } }

        public StructFriend FindContact(long playerId)
        {
            foreach (StructFriend contact in Roster)
                if (contact.Field1 == playerId)
                    return contact;
            return null;
        }

        // Values B and A and the mark; the contact moves to the end before the roster is sorted.
        public void ApplyUpdate(SocketStruct264 message)
        {
            StructFriend contact = FindContact(message.Field1);
            if (contact == null)
                return;
            contact.Field5 = message.Field3;
            contact.Field3 = message.Field4;
            contact.Field6 = message.Field5;
            Roster.Remove(contact);
            Roster.Add(contact);
            SortRoster();
            Hub.RaiseRosterChanged();
        }

        public void MergeContact(StructFriend record)
        {
            StructFriend contact = FindContact(record.Field1);
            if (contact != null)
            {
                contact.Field4 = record.Field4;
                contact.Field6 = record.Field6;
            }
            else
            {
                Roster.Add(record);
            }
            Hub.RaiseRosterChanged();
        }

        // The first record of the message: merged by its status, then queued as a contact notice.
        public void MergeFirstOf(SocketStruct261 message)
        {
            if (message == null || message.Field1.Count == 0)
                return;
            StructFriend record = message.Field1[0];
            StructFriend contact = FindContact(record.Field1);
            if (contact != null)
                contact.Field4 = record.Field4;
            else
                Roster.Add(record);
            Hub.guidePopUpManager.QueueNotice(record, NoticeKinds.Contact);
        }

        public void RemoveContact(long playerId)
        {
            StructFriend contact = FindContact(playerId);
            if (contact != null)
                Roster.Remove(contact);
            Hub.RaiseRosterChanged();
        }

        public List<StructFriend> SortRoster()
        {
            List<StructFriend> roster = Roster;
            roster.Sort(ContactComparer.Instance);
            return roster;
        }

        public void SetRosterHolder(SocketStruct261 holder)
        {
            Hub.rosterHolder = holder ?? new SocketStruct261();
            Hub.RaiseRosterChanged();
        }

        public void SetInspected(SocketStruct180 message)
        {
            inspected = message;
            inspectedItems.Clear();
            if (message == null)
                return;
            foreach (SocketStruct185 record in message.Field1)
            {
                var info = new ClientItemInfo();
                if (record.Field3 != null)
                    info.InitFromMessage(record.Field3);
                var item = new ClientItem();
                item.InitFrom(info, record.Field1);
                inspectedItems.Add(item);
            }
        }

        public void SetFlagC(long playerId, int value)
        {
            StructFriend contact = FindContact(playerId);
            if (contact != null)
                contact.Field11 = value;
            Hub.RaiseContactFlagSet(playerId);
        }

        public void MarkD(long playerId)
        {
            StructFriend contact = FindContact(playerId);
            if (contact != null)
                contact.Field12 = 1;
            Hub.RaiseContactMarked(playerId);
        }

        public void UnmarkD(long playerId)
        {
            StructFriend contact = FindContact(playerId);
            if (contact != null)
                contact.Field12 = 0;
            Hub.RaiseContactUnmarked(playerId);
        }

        public void SetStateById(int id, int value)
        {
            StructFriend contact = FindContact(id);
            if (contact != null)
                contact.Field9 = value;
            Hub.RaiseRosterChanged();
        }

        // The first contact of the id (widened with its sign) takes the text; notified found or not.
        public void SetEntryText(int id, string text)
        {
            StructFriend contact = FindContact(id);
            if (contact != null)
                contact.Field8 = text;
            Hub.RaiseRosterChanged();
        }

        // The first contact of the name loses its mark; nothing is raised without one.
        public void ClearMarkByName(string name)
        {
            foreach (StructFriend contact in Roster)
            {
                if (!string.Equals(contact.Field2, name, System.StringComparison.Ordinal))
                    continue;
                contact.Field6 = 0;
                Hub.RaiseRosterChanged();
                return;
            }
        }

        public void ApplyMarks(IEnumerable<long> playerIds)
        {
            List<StructFriend> roster = Roster;
            foreach (long playerId in playerIds)
                foreach (StructFriend contact in roster)
                    if (contact.Field1 == playerId)
                        contact.Field6 = 1;
            foreach (StructFriend contact in roster)
            {
                contact.Field11 = 1;
                contact.Field12 = -1;
            }
            Hub.RaiseRosterChanged();
        }

        public bool HasActiveByName(string name)
        {
            foreach (StructFriend contact in Roster)
                if (string.Equals(contact.Field2, name, System.StringComparison.Ordinal) && contact.Field4 == ActiveStatus)
                    return true;
            return false;
        }

        public void DismissAndShowNext(StructFriend record)
        {
            announcing = false;
            pending.Remove(record);
            if (pending.Count > 0)
                Hub.RaiseContactAnnounced(pending[0], false);
        }

        public void ShowNextIfAnnouncing()
        {
            if (pending.Count > 0 && announcing)
                Hub.RaiseContactAnnounced(pending[0], false);
        }

        public bool IsAvailable() { return true; }
    }
}
