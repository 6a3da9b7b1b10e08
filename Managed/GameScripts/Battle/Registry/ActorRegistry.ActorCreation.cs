// Making the battle's fighters: a player-controlled actor from its attribute record, placed in a
// formation on its side (the local side's column at the field's left, the opponents' at its right),
// with its name plate, its companion and its bar in the interface; and the monster actor objects,
// pooled by monster kind and reused once dead. Missing ids, records or prefabs make nothing.
using System.Collections.Generic;
using GameScripts.GameState;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string ActorPrefabPrefix = "battle/actors/";
        public const string FollowerPrefabPath = "battle/follower";
        // The formation's distance from the view's centre beyond a quarter of the view's width.
        public const float FormationOffset = 100f;
        // How much further right the opposing column of a duel stands.
        public const float DuelFormationShift = 240f;

        public static readonly Color LocalPlateColour = new Color(1f, 0.9215686f, 0.01568628f, 1f);
        public static readonly Color AllyPlateColour = new Color(1f, 1f, 1f, 1f);
        public static readonly Color OpponentPlateColour = new Color(1f, 0f, 0f, 1f);

        static bool IsLocalId(long id) { return id == OwnPlayerId(); }

        // The components stop reporting to the server in the battles that run on this client alone.
        bool ReportsCleared(bool opponent)
        {
            return state.battleType == 0 || state.battleType == 4 || state.battleType == 3 || (!opponent && state.battleType == 5);
        }

        public ActorObjectPojo_kx CreatePlayerActor(long id, PlayerPojo_kx player, string appearance1, string appearance2)
        {
            if (id <= 0 || player == null)
                return null;
            var prefab = LoadResourceCached(ActorPrefabPrefix + player.modelName) as GameObject;
            if (prefab == null)
                return null;
            // The record may be shared (the record caches hand out one per id): its gauges are scaled
            // on a private copy, once per actor.
            PlayerPojo_kx own = player;
            if (VersusGauges.Scaled(state.battleType))
            {
                own = player.Copy();
                VersusGauges.Scale(own, true, true);
            }
            GameObject root = InstancePrefab(prefab);
            if (scene.actorRoot != null)
                root.transform.parent = scene.actorRoot.transform;
            var actor = new ActorObjectPojo_kx { rootObject = root };
            actor.InitComponents(own);
            bool local = IsLocalId(id);
            bool stageSlots = state.stageId == FirstStageId && local;
            if (stageSlots)
                actor.SetLooks(own.textureSetA1, own.textureSetB1, false);
            else
                actor.SetLooks(appearance1, appearance2, false);
            SetUpActorSkillSet(actor, own, stageSlots);
            // The record's action steps are its combo's attack steps (rows of the attack table).
            if (actor.attack != null)
                actor.attack.SetSteps(own.actionStepIds);
            actor.kindId = own.id;
            actor.SetActorId(id);
            SetUpActorFacing(actor);
            if (local)
                TakeLocalActor(actor, own, id);
            if (((state.battleType == 1 && local) || state.battleType == 2) && actor.gauge != null)
                actor.gauge.reportsEvents = true;
            return actor;
        }

        void TakeLocalActor(ActorObjectPojo_kx actor, PlayerPojo_kx record, long id)
        {
            BattleCameraFollow follow = actor.rootObject.GetComponent<BattleCameraFollow>();
            if (follow != null && state.battleType == 2)
            {
                follow.extraSpeed = 40f;
                follow.followEnabled = false;
            }
            PrepareLocalController(actor);
            scene.localActor = actor;
            actor.SetComponentsFlag(true);
            if (ReportsCleared(false))
                actor.SetComponentsFlag(false);
            ShowLocalPlayerHud(ui.localHudBar, record, id);
        }

        public void PlacePlayerActor(int count, int side, long id, PlayerPojo_kx player, int index, string appearance1,
            string appearance2, int[] followerIds)
        {
            if (id <= 0)
                return;
            if (scene.playerActors == null)
                scene.playerActors = new Dictionary<long, ActorObjectPojo_kx>();
            ActorObjectPojo_kx actor = player != null ? CreatePlayerActor(id, player, appearance1, appearance2) : null;
            if (actor == null)
                return;
            Enter(actor, 2);
            actor.rootObject.transform.PositionSetter(GetFormationPosition(count, index, side));
            FaceAway(actor, side);
            bool local = IsLocalId(id);
            // In a room battle each member's client reports its own actor; another member's actor
            // plays what the server relays, moved by neither this client's pad nor its camera.
            actor.SetComponentsFlag(!ReportsCleared(false) && (local || state.battleType != 1));
            if (!local && state.battleType == 1)
                ReleaseLocalControls(actor);
            if ((local && state.battleType == 5) || state.battleType == 4 || state.battleType == 1)
                AttachNamePlate(actor, LocalPlateColour, true, true, 1);
            else if (!local && VersusGauges.Scaled(state.battleType))
                AttachNamePlate(actor, AllyPlateColour, true, true, 1);
            SpriteAnimation animation = actor.rootObject.GetComponent<SpriteAnimation>();
            if (animation != null)
                animation.speed = player.id == 1 ? PlayerRoster.fastAnimSpeed : PlayerRoster.normalAnimSpeed;
            Follow(actor, followerIds);
            scene.playerActors[id] = actor;
        }

        public void PlaceOpponentActor(int count, int side, long id, PlayerPojo_kx player, int index, string appearance1,
            string appearance2, int[] followerIds)
        {
            if (id <= 0)
                return;
            if (scene.monsterActors == null)
                scene.monsterActors = new Dictionary<long, ActorObjectPojo_kx>();
            ActorObjectPojo_kx actor = player != null ? CreatePlayerActor(id, player, appearance1, appearance2) : null;
            if (actor == null)
                return;
            Vector3 position = GetFormationPosition(count, index, side);
            Enter(actor, 1);
            Transform place = actor.rootObject.transform;
            position.z = place.PositionGetter().z;
            state.lastPlacement = position;
            place.PositionSetter(position);
            FaceAway(actor, side);
            actor.SetComponentsFlag(true);
            if (ReportsCleared(true))
                actor.SetComponentsFlag(false);
            if (state.battleType == 2 || state.battleType == 3 || state.battleType == 1 || state.battleType == 5)
                AttachNamePlate(actor, OpponentPlateColour, true, true, 1);
            if (state.battleType == 3 || state.battleType == 5)
                StartOpponentAutoFight(actor, player);
            Follow(actor, followerIds);
            scene.monsterActors[id] = actor;
        }

        static void Enter(ActorObjectPojo_kx actor, int side)
        {
            actor.SetFlag(true);
            actor.SetActionsEnabled(false);
            actor.SetSide(side);
        }

        static void FaceAway(ActorObjectPojo_kx actor, int side)
        {
            if (actor.behaviour == null)
                return;
            actor.behaviour.Face(-side, 1f);
            actor.behaviour.RefreshDepth();
        }

        void Follow(ActorObjectPojo_kx actor, int[] followerIds)
        {
            if (followerIds != null && followerIds.Length > 0)
                AttachFollower(actor, followerIds[0]);
        }

        // Member index of count on the side's column, spread evenly between the field's top and
        // bottom; side 1 (and above) stands right of the view's centre, a negative side left of it.
        public virtual Vector3 GetFormationPosition(int count, int index, int side)
        {
            float centre = scene.sceneView != null ? scene.sceneView.GetCentreX() : 0f;
            float quarter = (scene.sceneView != null ? scene.sceneView.width : 0f) / 4f;
            float x = side < 0 ? centre - quarter - FormationOffset : centre + quarter + FormationOffset;
            if (side >= 0 && state.battleType == 2)
                x += DuelFormationShift;
            float top = scene.mapView != null ? scene.mapView.top : 0f;
            float bottom = scene.mapView != null ? scene.mapView.bottom : 0f;
            float y = top - (index + 1) * (top - bottom) / (count + 1);
            return new Vector3(x, y, 0f);
        }

        public void AttachNamePlate(ActorObjectPojo_kx actor, Color colour, bool a, bool b, int value)
        {
            if (ui.namePlatePrefab == null || actor.rootObject == null)
                return;
            Transform at = actor.rootObject.transform;
            var plate = (GameObject)Object.CloneAt(ui.namePlatePrefab, at.PositionGetter(), at.RotationGetter());
            ActorHeadBar bar = plate.GetComponent<ActorHeadBar>();
            if (bar == null)
                return;
            bar.Setup(actor, colour, a, b, value, true);
            // A plate without an offset of its row stands over the actor's head, not across its body.
            Vector3 offset = bar.GetHeadOffset();
            if (offset.x == 0f && offset.y == 0f && actor.ownerRecord != null)
                bar.SetHeadOffset(new Vector3(0f, actor.ownerRecord.bodyHeight, 0f));
            actor.headBar = bar;
        }

        public void AttachFollower(ActorObjectPojo_kx actor, int followerId)
        {
            if (followerId <= 0)
                return;
            GameObject made = InstancePrefab(LoadResourceCached(FollowerPrefabPath) as GameObject);
            if (made == null)
                return;
            if (scene.actorRoot != null)
                made.transform.parent = scene.actorRoot.transform;
            Follower follower = made.GetComponent<Follower>();
            if (follower == null)
                return;
            follower.Init(actor, followerId);
            actor.follower = follower;
        }

        // The bar shows the record's icon, level and name, the player's share of the level's
        // experience on its fill, and a full gauge unless the battle is resumed.
        public void ShowLocalPlayerHud(GameObject barObject, PlayerPojo_kx player, long id)
        {
            if (barObject == null || player == null)
                return;
            BattleViewEvents.CallHudBar(barObject, new HudBarCall
            {
                change = HudBarChange.Show, icon = MemberBarFigures.Icon(player), label = player.GetBarLabelValue(),
                name = player.GetName() ?? "", fill = PlayerTables.Instance.ExperienceFraction(Hub.Player),
                value = MemberBarFigures.HudFill(player, Hub.resumeFlag)
            });
        }

        public void AddMemberBar(GameObject panel, int side, long id, PlayerPojo_kx player)
        {
            if (panel == null || player == null)
                return;
            float fill = MemberBarFigures.MemberFill(player, Hub.resumeFlag);
            AddMemberEntry(panel, side, id, player.GetName(), player.GetBarLabelValue(), fill, MemberBarFigures.Icon(player));
        }

        // A dead actor of the kind, reset and shown, or a new one; null for an id of 0 or below.
        public virtual ActorObjectPojo_kx TakePooledMonsterActor(int monsterId)
        {
            if (monsterId <= 0)
                return null;
            if (scene.actorPool == null)
                scene.actorPool = new Dictionary<int, List<ActorObjectPojo_kx>>();
            List<ActorObjectPojo_kx> pooled;
            if (!scene.actorPool.TryGetValue(monsterId, out pooled))
                scene.actorPool[monsterId] = pooled = new List<ActorObjectPojo_kx>();
            ActorObjectPojo_kx free = pooled.Find(a => a != null && !a.IsAlive());
            if (free != null)
            {
                ResetPooledActor(free);
                return free;
            }
            ActorObjectPojo_kx made = CreateMonsterActorObject(monsterId);
            pooled.Add(made);
            return made;
        }

        // Left not alive, its actor id 0.
        public ActorObjectPojo_kx CreateMonsterActorObject(int monsterId)
        {
            PlayerPojo_kx record = GetMonsterRecord(monsterId);
            if (record == null)
                return null;
            GameObject root = InstancePrefab(LoadResourceCached(ActorPrefabPrefix + record.modelName) as GameObject);
            if (root == null)
                return null;
            if (scene.actorRoot != null)
                root.transform.parent = scene.actorRoot.transform;
            var actor = new ActorObjectPojo_kx { rootObject = root };
            actor.SetActorId(0);
            record.textureSetA1 = record.monsterTextureSet;
            actor.InitComponents(record);
            actor.SetLooks(record.appearanceText, "", false);
            SetUpActorFacing(actor);
            PrepareMonsterSkills(actor, record);
            actor.SetFlag(false);
            return actor;
        }
    }
}
