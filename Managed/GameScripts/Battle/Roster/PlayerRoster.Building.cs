// The roster's factory: the scene's backdrop, the local player's actor dressed from its
// equipment, the listed players' actors (each named after its role), their pets, and the actors of
// the scene-object and scene-link tables with their click areas. A missing prefab, clip, row or id
// builds nothing.
using System.Globalization;
using GameScripts.Assets;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using SpriteAnim;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class PlayerRoster
    {
        public const string PlayerPrefabPath = "shared/player";
        public const string PlayerActorPrefix = "player ";
        // The head labels of the roster's players show markers (bar type 1).
        public const int HeadLabelBarType = 1;
        public const string HeadLabelSuffix = " label";
        public const string TableActorPrefabPath = "shared/table actor";
        public const string SceneActorPrefabPath = "shared/scene actor";
        public const string PetPrefabPath = "shared/pet";
        public const string BackdropPrefix = "shared/backdrops/";
        public const string TableActorParentName = "SceneTableActors";
        public const string SceneActorParentName = "SceneLinkActors";
        // A clip cell naming no clip, and the name of a kind-1 link's object.
        public const string PlaceholderClip = "none";
        public const string KindOneLinkName = "ScenePortal";
        public const float SceneActorRaise = 2.0f;
        // The equipment slots whose items dress the local player: weapon, armour and costume.
        public const int LookSlotB = 0, LookSlotA = 1, CostumeSlot = 8;

        public static readonly Color LocalLabelColour = new Color(1f, 0.9215686f, 0.01568628f, 1f);
        public static readonly Color ListedLabelColour = new Color(0.46f, 1f, 1f, 1f);

        // Scene table columns; scene-object and scene-link table columns.
        public const string BackdropCell = "backdrop";
        public const string SceneCell = "scene", XCell = "x", YCell = "y", SpeedCell = "speed";
        public const string ClipACell = "clipa", ClipBCell = "clipb", TextureACell = "texturea", TextureBCell = "textureb";
        public const string IdCell = "id";
        public const string OwnerCell = "owner", LinkedCell = "linked", KindCell = "kind", ClipCell = "clip";

        public void LoadSceneBackdrop()
        {
            ExlTable scenes = SharedSceneTables.Instance.Scenes;
            ExlRow_kx row = scenes != null ? scenes.GetRow(Hub.currentScene) : null;
            if (row == null)
                return;
            var name = (string)SharedSceneTables.Cell(scenes, row, BackdropCell);
            string path = AssetBundleManager.BundleKey(BackdropPrefix + name);
            SceneAssets.ShowBackdrop(path, path);
        }

        public void BuildLocalPlayer(bool flag)
        {
            GameEventHub hub = Hub;
            PlayerPojo_kx config = GetPlayerConfig(localModelKind);
            if (hub.localPlayerInfo != null && config != null)
                config.TakeLocalInfo(hub.localPlayerInfo);
            string lookA, lookB;
            ActorLooks.OfEquipment(hub.inventory != null ? hub.inventory.GetEquippedBag() : null, GetCachedRowText, out lookA, out lookB);
            BuildLocalActor(-1, LocalPlayerId(), config, 0, lookA, lookB, GameEventHub.localSpawnPosition, flag);
        }

        public void BuildLocalActor(int side, long id, PlayerPojo_kx config, int unused, string lookA, string lookB, Vector3 position, bool flag)
        {
            if (id <= 0 || config == null)
                return;
            ActorObjectPojo_kx actor = SpawnPlayerActor(id, config, lookA, lookB, position, flag, true);
            if (actor == null)
                return;
            actor.SetFlag(true);
            actor.SetActionsEnabled(true);
            NameAfterRole(actor, Hub.localPlayerInfo != null ? Hub.localPlayerInfo.displayName : null);
            FaceAndSort(actor, side);
            AttachHeadLabel(actor, LocalLabelColour, true, true, true);
            localActor = actor;
            playerActors[id] = actor;
            SocketStruct150 pet = Hub.Player != null ? Hub.Player.Field34 : null;
            if (ListedPlayerFields.PetOut(pet))
                SpawnPet(actor, ListedPlayerFields.PetId(pet));
        }

        // "player <role name>", so that each player's actor is found by its role.
        static void NameAfterRole(ActorObjectPojo_kx actor, string roleName)
        {
            if (!string.IsNullOrEmpty(roleName) && actor.rootObject != null)
                actor.rootObject.name = PlayerActorPrefix + roleName;
        }

        static void FaceAndSort(ActorObjectPojo_kx actor, int side)
        {
            if (actor.behaviour == null)
                return;
            actor.behaviour.Face(-side, 1f);
            actor.behaviour.RefreshDepth();
        }

        public ActorObjectPojo_kx SpawnPlayerActor(long id, PlayerPojo_kx config, string lookA, string lookB, Vector3 position,
                                                   bool setupFlag, bool actorFlag)
        {
            GameObject prefab = id > 0 && config != null ? LoadPrefabCached(PlayerPrefabPath) : null;
            GameObject root = Instantiate(prefab);
            if (root == null)
                return null;
            root.transform.PositionSetter(position);
            var actor = new ActorObjectPojo_kx { rootObject = root };
            bool local = id == LocalPlayerId();
            if (!local)
                playerActors[id] = actor;
            actor.InitComponents(config);
            actor.SetLooks(lookA, lookB, setupFlag);
            ActorLooks.Dress(actor.behaviour, config, lookA);
            actor.kindId = config.id;
            actor.SetActorId(id);
            SpriteAnimation animation = root.GetComponent<SpriteAnimation>();
            if (animation != null)
                animation.speed = config.id == 1 ? fastAnimSpeed : normalAnimSpeed;
            actor.SetFlag(actorFlag);
            return actor;
        }

        // Copies a prefab at its own position and rotation; null for a missing prefab.
        static GameObject Instantiate(GameObject prefab)
        {
            if (prefab == null)
                return null;
            Transform at = prefab.transform;
            return (GameObject)Object.CloneAt(prefab, at.PositionGetter(), at.RotationGetter());
        }

        public bool BuildListedPlayer(int side, long id, PlayerPojo_kx config, string lookA, string lookB, Vector3 position, SocketStruct150 pet)
        {
            if (playerActors.Count > 0 && playerActors.ContainsKey(id))
                return false;
            if (id <= 0 || config == null)
                return true;
            bool shown;
            if (!playerShown.TryGetValue(id, out shown))
                shown = true;
            ActorObjectPojo_kx actor = SpawnPlayerActor(id, config, lookA, lookB, position, false, true);
            if (actor == null)
                return true;
            actor.SetFlag(shown);
            SocketStruct093 record = GameEventHub.FindListedPlayer(id);
            NameAfterRole(actor, record != null ? record.Field2 : null);
            FaceAndSort(actor, side);
            AttachHeadLabel(actor, ListedLabelColour, true, true, shown);
            if (ListedPlayerFields.PetOut(pet))
                SpawnPet(actor, ListedPlayerFields.PetId(pet));
            if (actor.follower != null)
                actor.follower.GameObjectGetter().SetActive(shown);
            return true;
        }

        // The actor's own label, or one made from the label prefab at its root.
        public void AttachHeadLabel(ActorObjectPojo_kx actor, Color colour, bool a, bool b, bool shown)
        {
            if (actor == null || actor.rootObject == null)
                return;
            ActorHeadBar label = actor.rootObject.GetComponent<ActorHeadBar>();
            if (label == null && headLabelPrefab != null)
            {
                Transform root = actor.rootObject.transform;
                var copy = (GameObject)Object.CloneAt(headLabelPrefab, root.PositionGetter(), root.RotationGetter());
                // "player <role name> label", so that each player's label is found by its role.
                copy.name = actor.rootObject.name + HeadLabelSuffix;
                label = copy.GetComponent<ActorHeadBar>();
            }
            if (label == null)
                return;
            // The scene's own cameras, which are not the battle's, project the label over its actor.
            if (label.worldCamera == null)
                label.worldCamera = sceneCamera;
            if (label.uiCamera == null)
            {
                UICamera ui = UICamera.FindForLayer(ActorHeadBar.InterfaceLayer);
                label.uiCamera = ui != null ? ui.cameraComponent : null;
            }
            label.Setup(actor, colour, a, b, HeadLabelBarType, shown);
            actor.headBar = label;
        }

        public void SpawnPet(ActorObjectPojo_kx actor, int petId)
        {
            PetAssets.Attach(petId > 0 ? LoadPrefabCached(PetPrefabPath) : null, actor, petId);
        }

        public void BuildTableActors()
        {
            ExlTable table = SharedSceneTables.Instance.SceneObjects;
            int scene = Hub.currentScene;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (SharedSceneTables.Int(table, row, SceneCell) != scene)
                    continue;
                int id = SharedSceneTables.Int(table, row, IdCell);
                if (id <= 0)
                    return;
                int x = SharedSceneTables.Int(table, row, XCell), y = SharedSceneTables.Int(table, row, YCell);
                float speed = (float)SharedSceneTables.Cell(table, row, SpeedCell);
                var nameA = (string)SharedSceneTables.Cell(table, row, ClipACell);
                var nameB = (string)SharedSceneTables.Cell(table, row, ClipBCell);
                if (!IsClipName(nameA) || !IsClipName(nameB))
                    continue;
                var clipA = SceneAssets.Load<SpriteAnimationClip>(AssetBundleManager.BundleKey(nameA));
                var clipB = SceneAssets.Load<SpriteAnimationClip>(AssetBundleManager.BundleKey(nameB));
                if (clipA == null || clipB == null)
                    continue;
                ActorObjectPojo_kx actor = BuildTableActor(id, clipA, clipB, x, y, speed);
                if (actor != null)
                    tableActors[actor.id] = actor;
            }
        }

        static bool IsClipName(string name) { return !string.IsNullOrEmpty(name) && name != PlaceholderClip; }

        public ActorObjectPojo_kx BuildTableActor(int id, SpriteAnimationClip clipA, SpriteAnimationClip clipB, float x, float y, float speed)
        {
            GameObject root = id >= 1 ? Instantiate(LoadPrefabCached(TableActorPrefabPath)) : null;
            if (root == null)
                return null;
            ExlTable table = SharedSceneTables.Instance.SceneObjects;
            ExlRow_kx row = table != null ? table.GetRow(id) : null;
            var actor = new ActorObjectPojo_kx { rootObject = root };
            actor.PlayRetexturedClipPair(SharedSceneTables.Text(table, row, TextureACell), SharedSceneTables.Text(table, row, TextureBCell),
                clipA, clipB, speed);
            actor.SetActorId(id);
            actor.SetFlag(true);
            PlaceUnder(root, x, y, TableActorParentName);
            PlayNamed(root, clipA);
            TableActorScript script = root.GetComponent<TableActorScript>();
            if (script != null)
                script.SetActorId(id);
            RegisterClickTarget(root, x, y, clickAreaSize, clickAreaSize, true);
            return actor;
        }

        public void BuildSceneActors(int sceneNumber)
        {
            ExlTable table = SharedSceneTables.Instance.SceneLinks;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (SharedSceneTables.Int(table, row, OwnerCell) != sceneNumber || SharedSceneTables.Int(table, row, LinkedCell) == sceneNumber)
                    continue;
                int kind = SharedSceneTables.Int(table, row, KindCell);
                int id = SharedSceneTables.Int(table, row, IdCell);
                float x = SharedSceneTables.Int(table, row, XCell);
                float y = SharedSceneTables.Int(table, row, YCell) + SceneActorRaise;
                var clip = SceneAssets.Load<SpriteAnimationClip>(AssetBundleManager.BundleKey((string)SharedSceneTables.Cell(table, row, ClipCell)));
                ActorObjectPojo_kx actor = BuildSceneActor(id, clip, x, y);
                if (actor == null)
                    continue;
                if (kind == 1)
                    actor.rootObject.name = KindOneLinkName;
                sceneActors[id] = actor;
            }
        }

        public ActorObjectPojo_kx BuildSceneActor(int id, SpriteAnimationClip clip, float x, float y)
        {
            GameObject prefab = id > 0 ? LoadPrefabCached(SceneActorPrefabPath) : null;
            GameObject root = Instantiate(prefab);
            if (root == null)
                return null;
            var actor = new ActorObjectPojo_kx { rootObject = root };
            actor.PlayClipPair(clip, null, 1.0f);
            actor.SetActorId(id);
            actor.SetFlag(true);
            PlaceUnder(root, x, y, SceneActorParentName);
            PlayNamed(root, clip);
            SceneActorScript script = root.GetComponent<SceneActorScript>();
            if (script != null)
                script.SetLinkId(id);
            RegisterClickTarget(root, x, y, clickAreaSize, clickAreaSize, false);
            root.name = prefab.name + id.ToString(CultureInfo.InvariantCulture);
            return actor;
        }

        static void PlaceUnder(GameObject root, float x, float y, string parentName)
        {
            root.transform.PositionSetter(new Vector3(x, y, 0f));
            GameObject parent = GameObject.Find(parentName);
            if (parent != null)
                root.transform.parent = parent.transform;
        }

        static void PlayNamed(GameObject root, SpriteAnimationClip clip)
        {
            SpriteAnimation animation = root.GetComponent<SpriteAnimation>();
            if (animation != null && clip != null)
                animation.Play(clip.name);
        }

        public void RegisterClickTarget(GameObject target, float x, float y, float width, float height, bool toListA)
        {
            var click = new ClickTarget(target, x, y, width, height);
            if (toListA)
                clickTargetsA.Add(click);
            else
                clickTargetsB.Add(click);
        }
    }
}
