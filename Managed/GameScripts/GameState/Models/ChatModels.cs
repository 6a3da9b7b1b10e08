// The records of the chat and the service messages: the player chosen for a private chat, and the
// messages to and from the game's service staff with the store that keeps the newest ten.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class PlayerTarget
    {
        public string name;
        public long id;

        public PlayerTarget(string name, long id)
        {
            this.name = name;
            this.id = id;
        }
    }

    public class ServiceMessage
    {
        public string title;
        public string summary;
        public string answer;
        public int id;
        // 1 read, 0 unread.
        public int read;
    }

    // Newest first, at most Capacity messages.
    public class ServiceMessageStore
    {
        public const int Capacity = 10;

        public readonly List<ServiceMessage> messages = new List<ServiceMessage>();

        // A new message goes first; the oldest beyond the capacity go.
        public void Insert(ServiceMessage message)
        {
            while (messages.Count >= Capacity)
                messages.RemoveAt(messages.Count - 1);
            messages.Insert(0, message);
        }

        // The server's whole list, cut to the capacity.
        public void ReplaceAll(IList<ServiceMessage> list)
        {
            messages.Clear();
            for (int i = 0; list != null && i < list.Count && messages.Count < Capacity; i++)
                messages.Add(list[i]);
        }

        public int UnreadCount()
        {
            int unread = 0;
            foreach (ServiceMessage message in messages)
                if (message.read == 0)
                    unread++;
            return unread;
        }
    }
}
