// The steps of the battle flow that the battle registry carries out (11111, 11112, 11113, 11118,
// 11305) and the notice that ends a battle on its button (11314). Outside a battle scene they are
// dropped without reading their body.
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        // The battle interface's own part and its notices' parent.
        public const string BattleEndHostName = "BattleInterface";
        public const string BattleEndParentName = "dialog root";
        public const int BattleEndTextId = 9597;

        System.Action battleFinish;

        // The running battle's registry, or null (a destroyed one counts as none).
        static ActorRegistry CurrentRegistry { get { return ActorRegistry.current == null ? null : ActorRegistry.current; } }

        [MsgIds(11111)]
        void On11111(Message_kx message)
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry == null)
                return;
            int value = message.GetBody<SocketStruct092>().Field1;
            registry.Apply11111(value);
            GameEventHub.RaiseBattleStepValue(value);
        }

        [MsgIds(11112)]
        void On11112(Message_kx message)
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry != null)
                registry.LeaveBattle();
        }

        [MsgIds(11113)]
        void On11113(Message_kx message)
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry == null)
                return;
            var step = message.GetBody<SocketStruct256>();
            registry.Apply11113(step.Field1, step.Field2);
        }

        [MsgIds(11118)]
        void On11118(Message_kx message)
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry != null)
                registry.Apply11118();
        }

        [MsgIds(11305)]
        void On11305(Message_kx message)
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry != null)
                registry.Apply11305();
        }

        // The notice is shown only under the battle's panel; its button leaves the battle.
        [MsgIds(11314)]
        void On11314(Message_kx message)
        {
            if (GameObject.Find(BattleEndHostName) == null)
                return;
            GameObject parent = GameObject.Find(BattleEndParentName);
            if (battleFinish == null)
                battleFinish = LeaveCurrentBattle;
            OverlayRequests.ShowToast(ExlTableSet.GetText(BattleEndTextId), parent, battleFinish, OverlayRequests.NoDepth);
        }

        // Leaves the running battle, if any: the notice's button may be pressed after it ended.
        public static void LeaveCurrentBattle()
        {
            ActorRegistry registry = CurrentRegistry;
            if (registry != null)
                registry.LeaveBattle();
        }
    }
}
