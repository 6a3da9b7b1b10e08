// The goods' drop table (ten weighted triples of its row, sorted by weight; what the weights do not
// fill of 10000 is the chance of no drop), the reward it drops and its opening.
using System.Collections.Generic;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class GoodsMgr_kx
    {
        public const int FullWeight = 10000;
        // The action state an opened chest keeps, so that a second Open does not replay it.
        public const int OpenedState = 8;

        public void BuildDropTable()
        {
            if (config == null)
                return;
            ClearDropTable();
            dropWeightTotal = 0;
            dropEntries = new List<GoodsDropEntry>();
            GoodsPojo_kx c = config;
            int[,] triples =
            {
                { c.dropKind1, c.dropId1, c.dropWeight1 }, { c.dropKind2, c.dropId2, c.dropWeight2 },
                { c.dropKind3, c.dropId3, c.dropWeight3 }, { c.dropKind4, c.dropId4, c.dropWeight4 },
                { c.dropKind5, c.dropId5, c.dropWeight5 }, { c.dropKind6, c.dropId6, c.dropWeight6 },
                { c.dropKind7, c.dropId7, c.dropWeight7 }, { c.dropKind8, c.dropId8, c.dropWeight8 },
                { c.dropKind9, c.dropId9, c.dropWeight9 }, { c.dropKind10, c.dropId10, c.dropWeight10 },
            };
            for (int i = 0; i < triples.GetLength(0); i++)
                if (triples[i, 0] > 0 && triples[i, 1] > 0)
                    dropEntries.Add(new GoodsDropEntry(triples[i, 0], triples[i, 1], triples[i, 2]));
            SortDropTable();
        }

        // Selection sort by ascending weight (a later equal weight does not replace the best, but the
        // swaps may reorder equal weights); the total is at least 10000.
        public void SortDropTable()
        {
            if (dropEntries == null)
                return;
            for (int i = 0; i < dropEntries.Count; i++)
            {
                int best = i;
                for (int j = i + 1; j < dropEntries.Count; j++)
                    if (dropEntries[best].weight > dropEntries[j].weight)
                        best = j;
                if (best != i)
                {
                    GoodsDropEntry swapped = dropEntries[i];
                    dropEntries[i] = dropEntries[best];
                    dropEntries[best] = swapped;
                }
                dropWeightTotal += dropEntries[i].weight;
            }
            if (dropWeightTotal < FullWeight)
                dropWeightTotal = FullWeight;
        }

        // A draw of 0..total: the first entry whose running weight reaches it; null past the last.
        public GoodsDropEntry PickDropEntry()
        {
            if (dropEntries == null)
                return null;
            float r = ActorRandom.Range(0, dropWeightTotal + 1);
            float sum = 0f;
            foreach (GoodsDropEntry entry in dropEntries)
            {
                sum += entry.weight;
                if (sum >= r)
                    return entry;
            }
            return null;
        }

        public void ClearDropTable()
        {
            if (dropEntries != null)
                dropEntries.Clear();
        }

        public bool HasDropEntries() { return dropEntries != null && dropEntries.Count > 0; }

        public void DropReward()
        {
            if (config == null)
                return;
            GoodsDropEntry entry = PickDropEntry();
            if (entry == null)
                return;
            state = 3;
            EnsureRegistry();
            if (actorRegistry == null)
                return;
            Vector3 at = TransformGetter().PositionGetter();
            if (entry.kind == 1)
            {
                GoodsMgr_kx child = actorRegistry.SpawnGoods(entry.id);
                if (child == null)
                    return;
                child.areaId = areaId;
                child.StartActorAction(at.x, at.y, at.z, -1, 1f);
                if (reportsEvents)
                    MsgSender.SendAddCross(entry.id, child.uniqueId, areaId, at, 1, -1, 1f, child.amount);
                return;
            }
            ActorBehaviour actor = GetActorBehaviour();
            Vector3 facingPoint = actor != null ? new Vector3(actor.moveDirX, actor.moveDirY, 0f) : Vector3.Zero;
            actorRegistry.SpawnMonsterAt(entry.id, at, facingPoint, areaId, reportsEvents);
        }

        public void Open()
        {
            ActorBehaviour actor = GetActorBehaviour();
            if (config == null || actor == null)
                return;
            DropReward();
            if (reportsEvents)
                MsgSender.SendCrossClear(config.id, uniqueId, 1);
            if (openKind == 2)
            {
                if (HasDropEntries())
                    actor.PlayAnimation(flyOffAnim, null, OnOpened);
                else
                    OnOpened();
                return;
            }
            if (openKind != 1 || actor.actionState == OpenedState)
                return;
            actor.PlayAnimation(openAnimA, null, null);
            actor.PlayAnimation(openAnimB, null, null);
            actor.PlayAnimation(OpeningAnimation, null, OnOpened);
            actor.SetActionState(OpenedState);
        }

        // The opening another client announced: no reward, no report.
        public void OpenQuietly()
        {
            ActorBehaviour actor = GetActorBehaviour();
            if (config == null || actor == null)
                return;
            if (openKind == 2)
            {
                if (HasDropEntries())
                    actor.PlayAnimation(flyOffAnim, null, OnOpened);
                else
                    OnOpened();
                return;
            }
            if (openKind != 1)
                return;
            actor.PlayAnimation(openAnimB, null, OnOpened);
            actor.PlayAnimation(OpeningAnimation, null, OnOpened);
        }

        public void OnOpened()
        {
            state = 4;
            if (openKind != 2)
            {
                SetActorVisible(false);
                state = 0;
                return;
            }
            ActorBehaviour actor = GetActorBehaviour();
            Vector3 away = actor != null ? new Vector3(-actor.moveDirX, 0f, 0f) : Vector3.Zero;
            if (actor != null)
                actor.holdFlag = false;
            EnsureRegistry();
            if (actorRegistry != null && config != null)
                actorRegistry.LaunchObjectMove(GameObjectGetter(), config.effectId, ActorBehaviour.NoTarget, away, 0);
        }
    }
}
