// The battle actor's life: its current value measured against the record's gauge maximum, healing,
// the life bar it drives, the popup of a heal, the hit and protection tints and the kill slow
// motion's end. Hits and pushes are in ActorGaugeComponent.Hits.cs, death and revival in
// ActorGaugeComponent.Death.cs. The life values are only ever held scrambled.
using System;
using GameScripts.GameState;
using SpriteAnim;
using TarnuEngine;
using GameScripts.Helpers;

namespace GameScripts.Battle
{
    public partial class ActorGaugeComponent : ActorComponent
    {
        public const string SceneComponentObjectName = "BattleScene";

        public IntegerEncrypt_kx current = IntegerEncrypt_kx.FromInt(0);
        public IntegerEncrypt_kx shown = IntegerEncrypt_kx.FromInt(0);
        public int reviveCount;
        public float defenceBonusNormal, defenceBonusKind2, defenceBonusKind1;
        public bool blinking;
        public bool wasHit;
        // Written by the registry; the gauge never reads it.
        public int groupNumber;
        public int fixedPose = 1;
        public int idDisplay;
        public long slowMotionMs = 2000;
        public bool slowMotionOn;
        public long slowMotionStart;
        public float clock;
        public float markTime;
        public bool flashing;
        public float flashDuration = 0.4f;
        public bool hitPending;
        // The death of this life has been sent to the server.
        public bool deathReported;
        public bool specialShield;
        public long lastAttackerId = -1;
        public int deathId;
        public int hitEffectId;
        public int hitEffectParam;
        public int hitDirection;
        public float knockDistance;
        public float lastDamage;
        public bool killedByLocalPlayer;
        public ActorObjectPojo_kx lastAttacker;
        public DeathPojo_kx deathRecord;
        public HitLabel numberPopup;
        public ActorListComponent listComponent;
        public ComboAttackComponent comboAttack;
        public ScaledAmountComponent movement;
        public ActorHitStats statsComponent;
        public ActorEffect hitEffect;
        public SpriteTransform hitPointSlot;
        public Component sceneComponent;

        // The gauges' own generator, seeded once (from the engine's generator at its first draw, unless
        // SeedRandom set it): damage variance does not depend on how many actors were made, and the
        // engine's generator is not re-seeded.
        static System.Random random;

        public static void SeedRandom(int seed) { random = new System.Random(seed); }

        // An integer in [min, max).
        static int Draw(int min, int max)
        {
            if (random == null)
                SeedRandom(TarnuEngine.Random.RandomRangeInt(100000, 10000000));
            return random.Next(min, max);
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public int GetCurrent() { return IntegerEncrypt_kx.ToInt(current); }
        public void SetCurrent(int value) { current = IntegerEncrypt_kx.FromInt(value); }
        int Shown() { return IntegerEncrypt_kx.ToInt(shown); }
        void CopyCurrentToShown() { shown = current; }
        public float GetCurrentAsFloat() { return GetCurrent(); }
        public float GetShownAsFloat() { return Shown(); }

        public int Maximum() { return record != null ? record.GetGaugeMaximum() : 0; }

        public float GetRatio() { return Ratio(GetCurrent()); }
        public float GetShownRatio() { return Ratio(Shown()); }

        float Ratio(int value)
        {
            int max = Maximum();
            return record == null || max <= 0 ? 0f : (float)value / (float)max;
        }

        public long GetMissing() { return (long)Maximum() - GetCurrent(); }

        int StartValue() { return Hub.flagD ? record.GetAltGaugeMaximum() : record.GetGaugeMaximum(); }

        public void AssignRecord(PlayerPojo_kx value)
        {
            record = value;
            if (record == null)
                return;
            SetCurrent(StartValue());
            CopyCurrentToShown();
        }

        public void InitGauge()
        {
            if (record == null || Maximum() <= 0)
                return;
            SetCurrent(StartValue());
            CopyCurrentToShown();
            wasHit = false;
            deathReported = false;
            if (EnsureRegistry() == null || record.ActorType != BossCategory)
                return;
            IActorLifeBar large = actorRegistry.GetLargeBar();
            if (large == null)
                return;
            large.SetSegments(GetCurrent(), actorRegistry.lifeBars.LargeBarSegments());
            large.SetLabel(record.GetBarLabelValue(), record.name);
            large.SetColour(record.barExtra);
        }

        // The actor type that has the single large bar, the kill slow motion and the corpse flag.
        public const int BossCategory = 3;

        // The life stays within [0, maximum] whatever the amount.
        public void Heal(int amount, int popupValue)
        {
            long healed = (long)GetCurrent() + amount;
            SetCurrent((int)Math.Max(0, Math.Min(Maximum(), healed)));
            RefreshBar(false);
            CopyCurrentToShown();
            if (popupValue <= 0 || EnsureRegistry() == null)
                return;
            Vector3 at = TransformGetter().PositionGetter();
            // A later heal's popup is not cleared by the end of this one.
            HitLabel popup = null;
            popup = actorRegistry.ShowHealNumber(popupValue, at.x, at.y, () =>
            {
                if (numberPopup == popup)
                    numberPopup = null;
            });
            numberPopup = popup;
        }

        public void HealPercent(float percent, int popupValue)
        {
            if (percent <= 0f || record == null)
                return;
            Heal((int)((double)percent / 100.0 * Maximum()), popupValue);
        }

        bool IsLocalPlayer() { return actorId == Hub.OwnPlayerId(); }

        public void RefreshBar(bool create)
        {
            if (EnsureRegistry() == null)
                return;
            if (IsLocalPlayer())
            {
                IActorLifeBar own = actorRegistry.GetOwnPlayerBar();
                if (own == null)
                    return;
                if (GetRatio() <= 0f)
                {
                    if (actorRegistry.state.battleType == 1)
                        own.ShowDefeat(GetShownRatio());
                    else
                        own.ShowBar(GetShownRatio());
                    return;
                }
                own.SetBarValue(GetShownRatio(), GetRatio());
                return;
            }
            IActorLifeBar large = record != null && record.ActorType == BossCategory ? actorRegistry.GetLargeBar() : null;
            if (large != null)
            {
                large.ShowLoss(Shown() - GetCurrent());
                return;
            }
            IActorLifeBar bar = actorRegistry.FindActorBar(actorId, side);
            if (bar == null)
            {
                if (create)
                    CreateBar();
                return;
            }
            if (GetRatio() <= 0f)
            {
                if (actorRegistry.state.battleType == 1 && side == 2)
                    bar.ShowDefeat(GetShownRatio());
                else
                    bar.ShowBar(GetShownRatio());
                return;
            }
            bar.SetBarValue(GetShownRatio(), GetRatio());
        }

        void CreateBar()
        {
            if (record == null)
                return;
            IActorLifeBar bar = actorRegistry.FindFreeBar();
            if (bar != null)
            {
                if (!bar.IsVisible())
                {
                    actorRegistry.ResetBarLayout();
                    bar.SetColour(record.barExtra);
                    bar.SetVisible(true);
                }
                bar.SetLabel(record.GetBarLabelValue(), record.name);
                bar.SetColour(record.barExtra);
                if (GetRatio() > 0f)
                    bar.SetBarValue(GetShownRatio(), GetRatio());
                else
                    bar.ShowBar(GetShownRatio());
                return;
            }
            actorRegistry.ResetBarLayout();
            bar = actorRegistry.AddBar(actorId, record.name, record.GetBarLabelValue(), GetRatio());
            if (bar == null)
                return;
            bar.SetColour(record.barExtra);
            if (GetRatio() <= 0f)
                bar.ShowBar(GetShownRatio());
        }

        public void SetTint(int mode)
        {
            if (GetActorBehaviour() == null || actorBehaviour.GetSpriteRenderer() == null)
                return;
            if (mode == 0)
                actorBehaviour.GetSpriteRenderer().color = new Color(1f, 1f, 1f, 1f);
            else if (mode == 1)
                actorBehaviour.GetSpriteRenderer().color = new Color(1f, 1f, 1f, 0.5f);
        }

        public void Start()
        {
            wasHit = false;
            Init();
            listComponent = GetComponent<ActorListComponent>();
            comboAttack = GetComponent<ComboAttackComponent>();
            statsComponent = GetComponent<ActorHitStats>();
            GameObject scene = GameObject.Find(SceneComponentObjectName);
            sceneComponent = scene != null ? scene.GetComponent<Component>() : null;
            clock = 0f;
            CreateHitEffect();
        }

        public void Update()
        {
            idDisplay = (int)actorId;
            clock += Time.deltaTime;
            if (slowMotionOn && Time.timeScale != 1f && GameEventHub.GetServerTimeMs() - slowMotionStart > slowMotionMs)
                Time.timeScale = 1f;
            if (numberPopup != null && numberPopup.shown)
                numberPopup.TransformGetter().PositionSetter(TransformGetter().PositionGetter());
            if (blinking)
            {
                SetTint(1);
                if (clock - markTime > Singleton<BattleRules>.instance.reviveProtectionSeconds)
                {
                    blinking = false;
                    SetTint(0);
                }
                return;
            }
            if (flashing && clock - markTime > flashDuration)
            {
                flashing = false;
                SetTint(0);
            }
        }

        public void Release()
        {
            listComponent = null;
            deathRecord = null;
            hitPointSlot = null;
            comboAttack = null;
            if (hitEffect != null)
                hitEffect.Release();
            hitEffect = null;
        }
    }
}
