// One projectile of the battle: launched by an emitter, it flies on the ground plane with its speed,
// acceleration, angle and optional homing, scans for targets at its interval and ends after its
// lifetime, on leaving the map area, when its hit passes are used, or when the server clears it.
// Pooled by the registry under a 64-bit id: Finish only hides it, Release destroys it. Every time
// is server time in milliseconds, so all clients fly a bullet alike. This file holds its members,
// launch and life cycle; the flight and the hit scans have their own files.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.SceneKit;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class BulletMgr_kx : ActorComponent
    {
        public const float DegreesToRadians = 0.0174532924f;
        // The hit-effect kind whose bullets reach a lying target.
        public const int LyingTargetKind = 21000;

        public PlayerPojo_kx caster;
        public List<ActorObjectPojo_kx> heldTargets;
        public MapBounds mapArea;
        public DepthBandGuide depthScaler;
        public BulletEmitter followUpEmitter;
        public Component hitNotifyComponent;
        public List<string> clipNames;
        public List<long> scanHitIds;
        public HitEffectEntry[] hitEffects;
        public EffectPojo_kx effectConfig;
        public ActorObjectPojo_kx casterActor;
        public ActorObjectPojo_kx homingTarget;
        public ActorObjectPojo_kx givenTarget;
        public float launchAngle;
        public float areaHeight = 500f;
        public float baseScale = 1f;
        public bool clampToArea;
        public long launchDelayMs;
        public int targetMode;
        public long lastAimMs;
        public bool homingEnabled = true;
        public bool criticalShown;
        public bool marked;
        public int hitReaction;
        public int followUpEmitterId;
        public int hitAreaId;
        public Vector2 direction;
        public bool moving;
        public float sortDepthY;
        public long casterId;
        public bool hitEnabled;
        public bool endWhenPassesUsed;
        public bool hitFlag;
        public int endEffectId;
        public int hitReactionParam;
        public float damageBonus;
        public int acceleration;
        public int facing;
        public int chainValue;
        public float hitIntervalMs;
        public float hitParam;
        public long lifetimeMs;
        public float damageRatio;
        public float initialSpeed;
        public int hitMode;
        public float hitStartDelayMs;
        public int hitPassesLeft;
        public long launchTimeMs;
        public long lastScanMs;
        public int attackKind;
        public Vector2 flipScaleLeft = new Vector2(-1f, 1f);
        public Vector2 flipScaleRight = new Vector2(1f, 1f);
        public Vector3 groundPoint;
        // Set by Finish, so that the rest of the frame that ended the flight neither scans nor ends it again.
        public bool finishedThisStep;
        // The side whose table casterActor came from.
        int casterActorSide;

        static long Now() { return GameEventHub.GetServerTimeMs(); }

        public PlayerPojo_kx GetCaster() { return caster; }
        public void SetCaster(PlayerPojo_kx value) { caster = value; }
        public List<ActorObjectPojo_kx> GetHeldTargets() { return heldTargets; }
        public void SetHeldTargets(List<ActorObjectPojo_kx> value) { heldTargets = value; }
        public float GetBaseScale() { return baseScale; }
        public void SetMarked(bool value) { marked = value; }

        public void SetBaseScale(float value)
        {
            baseScale = value;
            if (GetSpriteRenderer() != null)
                spriteRenderer.uniformScale = value;
        }

        // The depth scale (the renderer's uniform scale; its scale pair holds the facing).
        public float GetRendererScale() { return GetSpriteRenderer() != null ? spriteRenderer.uniformScale : 1f; }

        public void FireEndEffectNow()
        {
            SpawnEndEffect();
            endEffectId = 0;
        }

        public void Start()
        {
            Init();
            GetSpriteAnimation();
            GetSpriteRenderer();
            FindMapObjects();
            scanHitIds = new List<long>();
        }

        public void FindMapObjects()
        {
            GameObject map = GameObject.Find(ActorBehaviour.MapObjectName);
            if (map == null)
            {
                Debug.Internal_Log(0, ActorBehaviour.MissingMapText, null);
                return;
            }
            mapArea = map.GetComponent<MapBounds>();
            depthScaler = map.GetComponent<DepthBandGuide>();
        }

        // True for no name; false without an animation or any clip added.
        public bool HasClip(string name)
        {
            if (string.IsNullOrEmpty(name))
                return true;
            if (GetSpriteAnimation() == null || clipNames == null)
                return false;
            return clipNames.Contains(name);
        }

        public void AddClip(string name)
        {
            if (GetSpriteAnimation() == null)
                return;
            SpriteAnimationClip clip = BattleClipLoader.Load(name);
            if (clip == null)
                return;
            spriteAnimation.AddClip(clip, name);
            if (clipNames == null)
                clipNames = new List<string>();
            clipNames.Add(name);
        }

        public void Launch(int hitMode, long casterId, int side, int attackKind, PlayerPojo_kx caster, int chainValue, int facing,
            float x, float y, float depth, bool hitEnabled, float damageRatio, float damageBonus, int flightEffectId,
            float initialSpeed, float launchAngle, float lifetime, float firstScanDelay, int hitPasses, float scanInterval,
            int hitAreaId, int endAfterPasses, int endEffectId, int hitReactionParam, float hitParam, int hitReaction,
            int followUpEmitterId, bool hitFlag, ActorObjectPojo_kx givenTarget, int targetMode, float launchDelay,
            int acceleration, HitEffectEntry effect1, HitEffectEntry effect2, HitEffectEntry effect3, Component hitNotifyComponent)
        {
            this.hitMode = hitMode;
            this.targetMode = targetMode;
            this.launchAngle = launchAngle;
            homingEnabled = true;
            SetActive(true);
            finishedThisStep = false;
            this.casterId = casterId;
            this.side = side;
            FindCasterActor();
            this.caster = caster;
            if (hitEffects == null)
                hitEffects = new HitEffectEntry[3];
            hitEffects[0] = effect1;
            hitEffects[1] = effect2;
            hitEffects[2] = effect3;
            Transform place = TransformGetter();
            float z = place.PositionGetter().z;
            groundPoint = new Vector3(x, HasHitEffectKind(LyingTargetKind) ? y : depth, groundPoint.z);
            place.PositionSetter(new Vector3(x, y, z));
            this.hitEnabled = hitEnabled;
            this.damageRatio = damageRatio;
            this.damageBonus = damageBonus;
            this.initialSpeed = initialSpeed;
            this.hitReactionParam = hitReactionParam;
            this.hitParam = hitParam;
            this.hitReaction = hitReaction;
            this.facing = facing;
            this.chainValue = chainValue;
            this.attackKind = attackKind;
            sortDepthY = depth;
            this.hitNotifyComponent = hitNotifyComponent;
            endWhenPassesUsed = endAfterPasses > 0;
            this.hitFlag = hitFlag;
            this.givenTarget = givenTarget;
            this.acceleration = acceleration;
            homingTarget = PickTarget(targetMode, side, givenTarget);
            SetDirectionFromAngle(targetMode, launchAngle, facing);
            Reaim(targetMode, homingTarget);
            launchDelayMs = (long)(launchDelay * 1000f);
            lifetimeMs = (long)(lifetime * 1000f);
            hitStartDelayMs = firstScanDelay * 1000f;
            hitPassesLeft = hitPasses;
            hitIntervalMs = scanInterval * 1000f;
            this.hitAreaId = hitAreaId;
            this.endEffectId = endEffectId;
            this.followUpEmitterId = followUpEmitterId;
            PlayLaunchEffect(flightEffectId);
            moving = initialSpeed != 0f || acceleration != 0;
        }

        // The caster in its own side's table: the player side (2) or the monster side (1).
        void FindCasterActor()
        {
            if (casterId < 1)
                return;
            if (casterActor != null && casterActor.id == casterId && casterActorSide == side)
                return;
            EnsureRegistry();
            Dictionary<long, ActorObjectPojo_kx> own = SideTable(side);
            ActorObjectPojo_kx found;
            if (own != null && own.TryGetValue(casterId, out found))
            {
                casterActor = found;
                casterActorSide = side;
            }
        }

        // The registry's table of a side's actors; none for other sides or without a registry.
        Dictionary<long, ActorObjectPojo_kx> SideTable(int tableSide)
        {
            if (actorRegistry == null)
                return null;
            if (tableSide == 2)
                return actorRegistry.scene.playerActors;
            if (tableSide == 1)
                return actorRegistry.scene.monsterActors;
            return null;
        }

        // The side a bullet of this side aims at: monster-side bullets the players, others the monsters.
        Dictionary<long, ActorObjectPojo_kx> OpposingTable()
        {
            if (actorRegistry == null)
                return null;
            return side == 1 ? actorRegistry.scene.playerActors : actorRegistry.scene.monsterActors;
        }

        void PlayLaunchEffect(int effectId)
        {
            GetSpriteAnimation();
            if (effectConfig == null || effectConfig.id != effectId)
            {
                EnsureRegistry();
                effectConfig = actorRegistry != null ? actorRegistry.GetEffectConfig(effectId) : null;
            }
            ShowActor(true);
            if (effectConfig != null && spriteAnimation != null)
            {
                ActorEffect.ApplyBlend(GetSpriteRenderer(), effectConfig.blendChoice);
                spriteAnimation.Stop();
                spriteAnimation.Play(effectConfig.name);
                SetRendererVisible(true);
            }
            else
                SetRendererVisible(false);
            ApplyFacing(facing);
            UpdateSortDepth();
            launchTimeMs = Now();
        }

        public void ApplyFacing(int f)
        {
            if (GetSpriteRenderer() != null)
                spriteRenderer.scale = f <= 0 ? flipScaleLeft : flipScaleRight;
        }

        // The launch depth's sort depth on the actors' scale (a larger depth is drawn behind).
        public void UpdateSortDepth()
        {
            if (GetSpriteRenderer() == null)
                return;
            if (depthScaler == null)
                FindMapObjects();
            if (depthScaler != null)
                spriteRenderer.depthOrder = DepthBandGuide.ProportionToFiveHundred((int)sortDepthY, depthScaler.bandHeight);
        }

        public void Finish() { End(false); }

        // The server's clear: the animation stops whether it plays or not.
        public void FinishFromServer() { End(true); }

        void End(bool always)
        {
            moving = false;
            if (spriteAnimation != null && (always || spriteAnimation.IsPlaying()))
                spriteAnimation.Stop();
            SpawnEndEffect();
            if (followUpEmitterId > 0)
            {
                if (followUpEmitter == null)
                {
                    followUpEmitter = new BulletEmitter();
                    followUpEmitter.FindRegistry();
                }
                Vector3 at = TransformGetter().PositionGetter();
                followUpEmitter.Fire(casterId, side, attackKind, caster, facing, followUpEmitterId, launchAngle, at.x, at.y,
                    groundPoint.y, chainValue, damageRatio, damageBonus, hitParam, hitEnabled, hitNotifyComponent, givenTarget);
            }
            SetActive(false);
            finishedThisStep = true;
            ShowActor(false);
        }

        public void Release()
        {
            if (scanHitIds != null)
                scanHitIds.Clear();
            scanHitIds = null;
            if (spriteAnimation != null)
                spriteAnimation.Clear();
            spriteAnimation = null;
            if (clipNames != null)
                clipNames.Clear();
            clipNames = null;
            Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
