// The script of a goods object on the battle map: a chest that opens when its area is cleared, a
// pickup that heals or adds to the collected count, an exit that leads on, a breakable barrel.
// This file holds its data, its set-up, showing and hiding and its release; the drop table and the
// opening, and the moves, the frame update and the touches have their own files.
using System.Collections.Generic;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class GoodsMgr_kx : ActorComponent
    {
        public const int ChestType = 1, HealType = 2, BreakableType = 3, ExtraAmountType = 4, ExitType = 5, AmountType = 6;
        public const string AppearanceGroup = "goods";
        public const string InterfaceObjectName = "BattleInterface";
        public const string SceneAreaObjectName = ActorBehaviour.ViewObjectName;
        public const string MissingInterfaceText = "The battle interface object is missing";
        public const string OpeningAnimation = "open";

        public GoodsArrivalCallback arrivalCallback;
        public GoodsPojo_kx config;
        public string openAnimA;
        public string flyOffAnim;
        public string spareAnim;
        public string openAnimB;
        public Transform interfaceLink;
        public ViewBounds sceneArea;
        public List<GoodsDropEntry> dropEntries;
        public float launchSpeed;
        public int state;
        public int dropWeightTotal;
        public int callbackValueA;
        public int callbackValueB;
        public long arrivedAtMs;
        public int amount;
        public int openKind;
        public int areaId;
        public long touchDelayMs;
        public bool touchedFlag;
        public long uniqueId;
        public int facing;
        public bool spareFlag;
        public int exitTextId;
        public int extraAmount;

        public GoodsMgr_kx()
        {
            openAnimA = "shake";
            flyOffAnim = "fly";
            spareAnim = "glow";
            openAnimB = "burst";
            launchSpeed = 300f;
            touchDelayMs = 200;
            facing = -1;
            spareFlag = true;
            extraAmount = -1;
        }

        // The registry's goods spawner calls it right after instancing the prefab.
        public void Activate(int id, int extraAmount)
        {
            if (id <= 0)
                return;
            this.extraAmount = extraAmount;
            SetActorVisible(true);
            EnsureRegistry();
            if (actorRegistry != null)
                Setup(actorRegistry.GetGoodsConfig(id));
        }

        public void Setup(GoodsPojo_kx row)
        {
            if (row == null)
                return;
            SetActorVisible(true);
            config = row;
            amount = row.amount;
            BuildDropTable();
            ActorBehaviour actor = GetActorBehaviour();
            if (row.modelId > 0 && actor != null)
                actor.SetupSkin(AppearanceGroup, row.modelId, row.spriteNameA, "", row.spriteNameB, "", "", false, new string[0]);
            EnsureRegistry();
            if (actorRegistry != null)
            {
                actorRegistry.SetObjectLauncherEnabled(GameObjectGetter(), true);
                actorRegistry.PreloadObjectMove(GameObjectGetter(), row.effectId);
            }
            // Goods of the stage's first area are set up while the scene's interface may still be
            // loading: their start looks again, and only a start that finds none reports it.
            FindSceneObjects(false);
        }

        public void Initialise()
        {
            Init();
            FindSceneObjects(true);
        }

        void Start() { Initialise(); }

        void FindSceneObjects(bool reportMissing)
        {
            if (interfaceLink == null)
            {
                GameObject link = GameObject.Find(InterfaceObjectName);
                if (link == null && reportMissing)
                    Debug.LogErrorMessage(MissingInterfaceText);
                else if (link != null)
                    interfaceLink = link.transform;
            }
            if (sceneArea == null)
            {
                GameObject area = GameObject.Find(SceneAreaObjectName);
                if (area != null)
                    sceneArea = area.GetComponent<ViewBounds>();
            }
        }

        // Hidden goods drop nothing more: the drop table goes both ways.
        public void SetActorVisible(bool show)
        {
            state = 0;
            if (GetSpriteRenderer() != null)
            {
                spriteRenderer.SetVisible(show);
                if (show)
                    spriteRenderer.color = new Color(1f, 1f, 1f, 1f);
            }
            GameObjectGetter().SetActiveRecursively(show);
            EnsureRegistry();
            if (actorRegistry != null)
                actorRegistry.SetObjectMoverEnabled(GameObjectGetter(), show);
            if (!show)
            {
                arrivalCallback = null;
                if (actorRegistry != null)
                    actorRegistry.SetObjectLauncherEnabled(GameObjectGetter(), false);
            }
            else
                touchedFlag = false;
            ClearDropTable();
        }

        public bool IsComponentObjectActive() { return GameObjectGetter().activeSelf; }

        public GoodsPojo_kx GetConfig() { return config; }

        public void Release()
        {
            ClearDropTable();
            config = null;
            ActorBehaviour actor = GetActorBehaviour();
            if (actor != null)
                actor.Release();
            Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
