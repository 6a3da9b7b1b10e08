// Messages 10410 and 10406: the position is kept in the player's list entry only when the entry
// exists, and the player's actor on the union war field (10410) or of the shared scene's roster
// (10406) is put at the position (x from the third float).
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.UnionWar;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        sealed class PositionedEntry : IListEntry
        {
            public long EntryId { get; set; }
            public SocketStruct087 Position { get; set; }
        }

        static Message_kx Move(long id, float f1, float f2, float f3, int messageId = 10410)
        {
            return Frame(messageId, new SocketStruct245 { Field1 = id, Field2 = new SocketStruct087 { Field1 = f1, Field2 = f2, Field3 = f3 } });
        }

        [Test]
        public void ARelayedWalkIsKeptInItsEntryAndMovesTheFieldActor()
        {
            var entry = new PositionedEntry { EntryId = 41 };
            Hub.listH.Clear();
            Hub.listH.Add(entry);
            Dispatch(Move(42, 1, 2, 3));
            Assert.IsNull(entry.Position, "no entry of 42: nothing written, no failure");

            var holder = new GameObject("union war field");
            var field = holder.AddComponentOfType<UnionWarFieldCtrl>();
            UnionWarFieldCtrl.current = field;
            var actorObject = new GameObject("actor 41");
            field.enemies[41] = new ActorObjectPojo_kx { id = 41, rootObject = actorObject };
            try
            {
                Dispatch(Move(41, 1, 2, 3));
                Assert.AreEqual(3f, entry.Position.Field3);
                Assert.AreEqual(new Vector3(3, 2, 1), actorObject.transform.PositionGetter());
                Dispatch(Move(0, 4, 5, 6));
                Assert.AreEqual(new Vector3(3, 2, 1), actorObject.transform.PositionGetter(), "id 0 moves nothing");
            }
            finally
            {
                UnionWarFieldCtrl.current = null;
                Object.DestroyNoDelay(holder);
                Object.DestroyNoDelay(actorObject);
            }
        }
    
        [Test]
        public void ARelayedWalkInTheSharedSceneMovesTheRostersPlayer()
        {
            var holder = new GameObject("roster");
            PlayerRoster roster = holder.AddComponentOfType<PlayerRoster>();
            bool skipped = Hub.skipNotice;
            Hub.skipNotice = true;
            var actorObject = new GameObject("player 41");
            roster.playerActors[41] = new ActorObjectPojo_kx { id = 41, rootObject = actorObject };
            try
            {
                Dispatch(Move(42, 1, 2, 3, 10406));
                Dispatch(Move(41, 1, 2, 3, 10406));
                Assert.AreEqual(new Vector3(3, 2, 1), actorObject.transform.PositionGetter());
                PlayerRoster.current = null;
                Dispatch(Move(41, 4, 5, 6, 10406));
                Assert.AreEqual(new Vector3(3, 2, 1), actorObject.transform.PositionGetter(), "no roster, no walk");
            }
            finally
            {
                PlayerRoster.current = null;
                Object.DestroyImmediateDefault(holder);
                Hub.skipNotice = skipped;
                if (actorObject != null)
                    Object.DestroyNoDelay(actorObject);
            }
        }
    }
}
