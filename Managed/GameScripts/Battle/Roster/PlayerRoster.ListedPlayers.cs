// The players the hub lists in the shared scene: their actors are loaded in the background, the
// i-th after i x 0.1 s, those beyond the display limit built with their flag false; they are
// removed when they leave, and look, pet, level and value changes reach their actors. These are
// the handlers of the hub events the roster subscribes to on creation.
using System.Collections;
using System.Collections.Generic;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Battle
{
    // What a pet load hands to its completion: the pet id and the actor it is for.
    public class PetLoadState
    {
        public int petId;
        public ActorObjectPojo_kx actor;
    }

    // What a look load hands to its completion: the player and the two items.
    public class LookLoadState
    {
        public long id;
        public int itemA, itemB;
    }

    public partial class PlayerRoster
    {
        public const float ListedLoadStep = 0.1f;
        public const int LocalPetOut = 1;

        public void IgnoreSignal() {}

        public void OnRefreshRequested()
        {
            if (refreshGate != null && refreshGate.activeSelf)
                RefreshPlayers();
            else
                refreshPending = true;
        }

        public void OnPlayerListChanged(bool flag)
        {
            if (!flag)
                RefreshPlayers();
        }

        public void OnClearRequested() { ClearAll(); }

        // Each listed player keeps the decision of its first place in the list.
        public void RefreshPlayers()
        {
            playerShown.Clear();
            long localId = LocalPlayerId();
            int i = 0;
            foreach (SocketStruct093 record in new List<SocketStruct093>(Hub.sceneMembers))
            {
                long id = ListedPlayerFields.Id(record);
                bool within = i < GameEventHub.shownPlayerLimit;
                bool shown = within || id == localId;
                if (!playerShown.ContainsKey(id))
                    playerShown[id] = shown;
                ActorObjectPojo_kx actor = FindPlayerActor(id);
                if (actor != null)
                {
                    actor.SetFlag(within || id == localId);
                    if (actor.follower != null)
                        actor.follower.GameObjectGetter().SetActive(within);
                }
                else
                    StartCoroutine(LoadListedPlayer(record, i));
                i++;
            }
        }

        // The roster's delayed actor load (DelayedActorLoad): the pair test (HasPair) is the actor
        // table's, the looks' bundle names (BundleNameFor, LinkedIdOf) and the model's bundles
        // (CollectModelBundles) come from ActorLooks, and OnListedPlayerLoaded is the completion
        // (OnActorBundlesLoaded).
        public IEnumerator LoadListedPlayer(SocketStruct093 record, int index)
        {
            yield return new WaitForSeconds(index * ListedLoadStep);
            if (record == null)
                yield break;
            int kind = ClassToModelKind(ListedPlayerFields.ClassNumber(record));
            if (kind <= 0 || CreatePlayerRecord(kind) == null)
                yield break;
            if (playerActors.Count == 0 || playerActors.ContainsKey(ListedPlayerFields.Id(record)))
                yield break;
            string lookA, lookB;
            ListedLooks(record, out lookA, out lookB);
            SceneAssets.LoadBundles(ActorLooks.AssetPaths(lookA, lookB, ListedPlayerFields.PetId(record.Field16)), OnListedPlayerLoaded, record);
        }

        void ListedLooks(SocketStruct093 record, out string lookA, out string lookB)
        {
            ActorLooks.OfRecord(record, GetCachedRowText, out lookA, out lookB);
        }

        public void OnListedPlayerLoaded(object state)
        {
            var record = state as SocketStruct093;
            int kind = record != null ? ClassToModelKind(ListedPlayerFields.ClassNumber(record)) : 0;
            PlayerPojo_kx config = kind > 0 ? CreatePlayerRecord(kind) : null;
            if (config == null)
                return;
            config.TakeMemberInfo(ListedPlayerFields.MemberInfo(record));
            int side = Random.RangeInt(-10, 10);
            string lookA, lookB;
            ListedLooks(record, out lookA, out lookB);
            BuildListedPlayer(side, ListedPlayerFields.Id(record), config, lookA, lookB, ListedPlayerFields.Position(record), record.Field16);
        }

        public void OnPlayerLeft(long id)
        {
            if (!RemoveListedActor(id))
                RemoveListedRecord(id);
        }

        public bool RemoveListedActor(long id)
        {
            ActorObjectPojo_kx actor = FindPlayerActor(id);
            if (actor == null)
                return false;
            playerActors.Remove(id);
            RemoveListedRecord(id);
            actor.Release();
            RequestCollection();
            return true;
        }

        public void RemoveListedRecord(long id)
        {
            List<SocketStruct093> members = Hub.sceneMembers;
            for (int i = 0; i < members.Count; i++)
            {
                if (members[i] == null || ListedPlayerFields.Id(members[i]) != id)
                    continue;
                members.RemoveAt(i);
                RequestCollection();
                return;
            }
        }

        public void LoadPetFor(long id, int petId, int unused)
        {
            ActorObjectPojo_kx actor = FindPlayerActor(id);
            if (actor == null)
                return;
            SceneAssets.LoadBundles(AddPetAssetNames(petId, new List<string>()), OnPetAssetsLoaded,
                                    new PetLoadState { petId = petId, actor = actor });
        }

        public void OnPetAssetsLoaded(object state)
        {
            var pet = (PetLoadState)state;
            if (pet.actor == null)
                return;
            if (pet.actor.follower == null)
                SpawnPet(pet.actor, pet.petId);
            else
                pet.actor.follower.Init(pet.actor, pet.petId);
        }

        public void OnLocalPetState(int status)
        {
            if (status == LocalPetOut)
                LoadPetFor(LocalPlayerId(), Hub.localPetState.petId, Hub.localPetState.value);
        }

        // The configuration of a listed actor's model kind: the local one's, or its record's class.
        PlayerPojo_kx ConfigOf(long id)
        {
            if (id == LocalPlayerId())
                return GetPlayerConfig(localModelKind);
            SocketStruct093 record = GameEventHub.FindListedPlayer(id);
            return GetPlayerConfig(record != null ? ClassToModelKind(ListedPlayerFields.ClassNumber(record)) : 0);
        }

        public void OnLookChanged(long id, int itemA, int itemB)
        {
            if (FindListedActor(id) == null)
                return;
            PlayerPojo_kx config = ConfigOf(id);
            var paths = new List<string>();
            if (config != null)
            {
                SceneAssets.AddBundleKey(paths, config.textureSetA1);
                SceneAssets.AddBundleKey(paths, config.textureSetB1);
            }
            if (itemA != 0)
                SceneAssets.AddBundleKey(paths, GetCachedRowText(itemA, 0));
            if (itemB != 0)
                SceneAssets.AddBundleKey(paths, GetCachedRowText(itemB, 0));
            SceneAssets.LoadBundles(paths, OnLookAssetsLoaded, new LookLoadState { id = id, itemA = itemA, itemB = itemB });
        }

        // An item of 0 wears the configuration's base look of its part.
        public void OnLookAssetsLoaded(object state)
        {
            var looks = (LookLoadState)state;
            ActorObjectPojo_kx actor = FindListedActor(looks.id);
            if (actor == null)
                return;
            PlayerPojo_kx config = ConfigOf(looks.id);
            string baseA = config != null ? config.textureSetA1 : null;
            string baseB = config != null ? config.textureSetB1 : null;
            string lookA = looks.itemA == 0 ? baseA : GetCachedRowText(looks.itemA, 0);
            string lookB = looks.itemB == 0 ? baseB : GetCachedRowText(looks.itemB, 0);
            actor.SetLooks(lookA, lookB, actor.keepTextures);
        }

        public void OnLevelChanged(long id, int level)
        {
            ActorObjectPojo_kx actor = FindListedActor(id);
            if (actor == null)
                return;
            if (id == LocalPlayerId() && Hub.localPlayerInfo != null)
                Hub.localPlayerInfo.level = level;
            if (actor.ownerRecord != null)
                actor.ownerRecord.SetBarLabelValue(level);
        }

        public void OnPlayerValueChanged(long id, int value)
        {
            ActorObjectPojo_kx actor = FindListedActor(id);
            if (actor == null)
                return;
            if (id == LocalPlayerId() && Hub.localPlayerInfo != null)
                Hub.localPlayerInfo.valueB = value;
            if (actor.ownerRecord != null)
                actor.ownerRecord.infoValueB = value;
        }
    }
}
