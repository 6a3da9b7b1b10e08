// Values of the player record that the server changes one at a time, each stored into the record
// and announced, a few with a notice of the change; the capacities also resize their bag, and a new
// level recounts the pending unlocks and the upgrades it opens after its announcements. The level
// record of the level reward book follows the player record's level and its points (field 40, 10238).
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int CounterGainTextId = 1002;
        public const int CounterLossTextId = 1003;
        public const int LevelTextId = 1000;

        [MsgIds(10206, NeedsPlayer = true)]
        void On10206(Message_kx message)
        {
            long value = message.GetBody<SocketStruct084>().Field1;
            SocketStruct102 player = Hub.Player;
            long old = player.Field12;
            if (value > old)
                GameEventHub.RaiseTextMessage(CounterGainTextId, new object[] { value - old });
            else
                GameEventHub.RaiseTextMessage(CounterLossTextId, new object[] { old - value });
            player.Field12 = value;
            GameEventHub.RaiseSignal141();
        }

        [MsgIds(10207, NeedsPlayer = true)]
        void On10207(Message_kx message)
        {
            long value = message.GetBody<SocketStruct084>().Field1;
            Hub.Player.Field4 = value;
            GameEventHub.RaiseSignal140(false);
        }

        [MsgIds(10208, NeedsPlayer = true)]
        void On10208(Message_kx message)
        {
            long value = message.GetBody<SocketStruct084>().Field1;
            SocketStruct102 player = Hub.Player;
            player.Field3 = (int)value;
            Hub.socialProfile.level = (int)value;
            GameEventHub.RaiseTextMessage(LevelTextId, new object[] { value });
            GameEventHub.RaiseSignal140(true);
            // The local actor's level in the scene (its name label) follows.
            LocalPlayerInfo local = Hub.localPlayerInfo;
            if (local != null)
                GameEventHub.RaiseLevelChanged(local.id, (int)value);
            GameEventHub.SetLevelProgress(player.Field40, player.Field3);
            Hub.RecountUnlocks();
            Hub.upgradeEntryManager.Reassess((int)value);
            // The features the new level opens: the feature lists and their markers redraw.
            GameEventHub.RaiseFeatureStateChanged();
        }

        [MsgIds(10221, NeedsPlayer = true)]
        void On10221(Message_kx message)
        {
            int value = message.GetBody<SocketStruct092>().Field1;
            GameEventHub hub = Hub;
            hub.Player.Field11 = value;
            hub.inventory.SetBag4Size(value);
            GameEventHub.RaiseSignal148();
        }

        [MsgIds(10237, NeedsPlayer = true)]
        void On10237(Message_kx message)
        {
            int value = message.GetBody<SocketStruct092>().Field1;
            Hub.Player.Field37 = value;
            GameEventHub.RaiseSignal029(value);
            GameEventHub.RaiseSignal220(value);
        }

        [MsgIds(10238, NeedsPlayer = true)]
        void On10238(Message_kx message)
        {
            long value = message.GetBody<SocketStruct084>().Field1;
            SocketStruct102 player = Hub.Player;
            player.Field40 = (int)value;
            GameEventHub.RaiseSignal017();
            GameEventHub.SetLevelProgress(player.Field40, player.Field3);
        }

        [MsgIds(10239, NeedsPlayer = true)]
        void On10239(Message_kx message)
        {
            int value = (int)message.GetBody<SocketStruct084>().Field1;
            Hub.Player.Field41 = value;
            Hub.achievementBook.RaisePointsChanged(value);
        }

        [MsgIds(10240, NeedsPlayer = true)]
        void On10240(Message_kx message)
        {
            int value = message.GetBody<SocketStruct092>().Field1;
            Hub.Player.Field43 = value;
            GameEventHub.RaiseSignal005();
        }

        // The gem bag's new size after a cell bought from its grid (request 10802).
        [MsgIds(10802, NeedsPlayer = true)]
        void On10802(Message_kx message)
        {
            int value = message.GetBody<SocketStruct092>().Field1;
            GameEventHub hub = Hub;
            hub.Player.Field23 = value;
            hub.inventory.SetBag2Size(value);
            GameEventHub.RaiseSignal149();
        }

        [MsgIds(11909)]
        void On11909(Message_kx message)
        {
            Hub.value11909 = message.GetBody<SocketStruct092>().Field1;
            GameEventHub.RaiseSignal004();
        }

        // A gain raises its gain event first, any other value its no-gain event; then the value is
        // stored and announced.
        [MsgIds(10209, NeedsPlayer = true)]
        void On10209(Message_kx message)
        {
            long value = message.GetBody<SocketStruct084>().Field1;
            SocketStruct102 player = Hub.Player;
            if (value > player.Field30)
                GameEventHub.RaiseSignal137();
            else
                GameEventHub.RaiseSignal138();
            player.Field30 = value;
            GameEventHub.RaiseSignal135();
        }

        [MsgIds(10210, NeedsPlayer = true)]
        void On10210(Message_kx message)
        {
            long value = message.GetBody<SocketStruct084>().Field1;
            SocketStruct102 player = Hub.Player;
            if (value > player.Field14)
                GameEventHub.RaiseSignal131();
            else
                GameEventHub.RaiseSignal132();
            player.Field14 = value;
            GameEventHub.RaiseSignal136();
        }

        [MsgIds(10211, NeedsPlayer = true)]
        void On10211(Message_kx message)
        {
            Hub.Player.Field16 = (int)message.GetBody<SocketStruct084>().Field1;
            GameEventHub.RaiseSignal133();
        }

        [MsgIds(10233, NeedsPlayer = true)]
        void On10233(Message_kx message)
        {
            int value = (int)message.GetBody<SocketStruct084>().Field1;
            Hub.Player.Field15 = value;
            GameEventHub.RaiseSignal034(value);
        }

        [MsgIds(10225)]
        void On10225(Message_kx message)
        {
            Hub.playerHeader = message.GetBody<SocketStruct088>();
            GameEventHub.RaiseSignal134();
        }
    }
}
