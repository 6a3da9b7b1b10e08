// The upgradeable entries' updates: an entry's level and queue place as the server tells them at
// entry and after a queue change (11307, raising the upgrade-entry-changed event) and after the
// entry was raised (11308, raising the upgrade-entry-applied event).
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(11307)]
        void On11307(Message_kx message)
        {
            var update = message.GetBody<SocketStruct096>();
            Hub.upgradeEntryManager.Apply(update.Field1, update.Field2, update.Field3);
            Hub.RaiseUpgradeEntryChanged(update.Field1);
        }

        [MsgIds(11308)]
        void On11308(Message_kx message)
        {
            var update = message.GetBody<SocketStruct096>();
            Hub.upgradeEntryManager.Apply(update.Field1, update.Field2, update.Field3);
            Hub.RaiseUpgradeEntryApplied(update.Field1);
        }
    }
}
