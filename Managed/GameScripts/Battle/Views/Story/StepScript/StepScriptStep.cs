// One step of a step script, of one of five kinds: 1 a sprite animation by id, 2 a dialogue line,
// 3 an actor that runs off the screen, 4 a pan of the named scene object, 5 a sprite animation by
// the player's class. Begin does the step's work up to its wait and says whether the step waits,
// is skipped or ends the script; Finish does what follows the wait.
using GameScripts.Assets;
using GameScripts.Sprites;
using GameScripts.Tables;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;
using Random = System.Random;

namespace GameScripts.Battle
{
    public enum StepOutcome { Wait, Skip, End }

    public class StepScriptStep
    {
        public const int ClipById = 1, DialogueLine = 2, RunningActor = 3, ObjectPan = 4, ClipByClass = 5;
        public const string SpritePrefabPath = "story/step sprite";
        public const string Placeholder = "class";
        public const string MovedObjectName = "StepScriptPan";
        public const string ClassClipObjectName = "StepScriptClassClip";
        public const string ClassClipLogStart = "Step script class clip missing: ";
        public const string ClassClipLogMiddle = ", bundle ";
        public const string MissingPrefabText = "The step script's sprite prefab " + SpritePrefabPath + " is missing; the step is skipped";
        // Play mode 1 loops the clip and keeps its object; 2 plays it once; 3 stops it when the step ends.
        public const int KeptLoop = 1, PlayOnce = 2, StopAtEnd = 3;
        public const int LeftSide = 1, RightSide = 2;
        public const float LeftGoalX = -100f, RightGoalX = 1200f;
        public const int GoalHeightLimit = 400;
        public const int RunMoveId = 1;

        readonly StepScriptHost host;
        readonly ExlRow_kx row;
        public readonly int kind;
        public GameObject created;
        public SpriteAnimation animation;
        public int playMode;
        public ActorObjectPojo_kx actor;

        public StepScriptStep(StepScriptHost host, ExlRow_kx row)
        {
            this.host = host;
            this.row = row;
            kind = StepCells.Int(row, StepColumnIndex.kind);
        }

        string Text(int column) { return StepCells.Text(row, column); }
        int Int(int column) { return StepCells.Int(row, column); }
        float Float(int column) { return StepCells.Float(row, column); }
        Vector2 Point(int column) { return StepCells.Point(row, column); }

        public StepOutcome Begin()
        {
            switch (kind)
            {
            case ClipById: return BeginClipById();
            case DialogueLine: return BeginDialogueLine();
            case RunningActor: return BeginRunningActor();
            case ObjectPan: return BeginObjectPan();
            case ClipByClass: return BeginClipByClass();
            default: return StepOutcome.Skip;
            }
        }

        public void Finish()
        {
            if ((kind == ClipById || kind == ClipByClass) && playMode == StopAtEnd && animation != null && animation.IsPlaying())
                animation.Stop();
            else if (kind == RunningActor && actor != null)
                host.displayObjects.Add(actor.rootObject);
        }

        StepOutcome BeginClipById()
        {
            string bundleKey;
            SpriteAnimationClip clip = LoadClip(Int(StepColumnIndex.target), out bundleKey);
            return clip != null ? PlayClip(clip, null) : StepOutcome.Skip;
        }

        StepOutcome BeginClipByClass()
        {
            int id = host.ChooseByClass(Text(StepColumnIndex.target));
            if (id == -1)
                return StepOutcome.End;
            string bundleKey;
            SpriteAnimationClip clip = LoadClip(id, out bundleKey);
            if (bundleKey != null)
            {
                Debug.LogMessage(ClassClipLogStart + (clip == null) + ClassClipLogMiddle + bundleKey);
                if (clip != null)
                    SpriteTextureSwap.ApplyTo(bundleKey, clip);
            }
            return clip != null ? PlayClip(clip, ClassClipObjectName) : StepOutcome.Skip;
        }

        // The main asset of the animation row's bundle when it is a clip; the key is null without a
        // row or a resource name.
        static SpriteAnimationClip LoadClip(int animationId, out string bundleKey)
        {
            bundleKey = null;
            ExlTable table = StepScriptTables.Instance.Animations;
            ExlRow_kx animationRow = table != null ? table.GetRow(animationId) : null;
            string name = StepCells.Text(animationRow, AnimationColumnIndex.resource);
            if (name == null)
                return null;
            bundleKey = AssetBundleManager.BundleKey(name);
            return SceneAssets.Load<SpriteAnimationClip>(bundleKey);
        }

        // The clip on a new sprite object at the step's position, for the step's duration or the clip's length.
        StepOutcome PlayClip(SpriteAnimationClip clip, string objectName)
        {
            var prefab = Resources.LoadByPath(SpritePrefabPath) as GameObject;
            if (prefab == null)
            {
                Debug.LogErrorMessage(MissingPrefabText);
                return StepOutcome.Skip;
            }
            host.Countdown = Int(StepColumnIndex.timing) == 1 ? Float(StepColumnIndex.duration) : clip.length;
            playMode = Int(StepColumnIndex.mode);
            if (playMode == KeptLoop)
                clip.wrapMode = AnimationLinearCurve.WrapLoop;
            else if (playMode == PlayOnce)
                clip.wrapMode = AnimationLinearCurve.WrapOnce;
            Vector2 at = Point(StepColumnIndex.position);
            created = Object.CloneAt(prefab, Vector3.Zero, Quaternion.IdentityGetter()) as GameObject;
            if (created == null)
                return StepOutcome.Skip;
            if (objectName != null)
                created.name = objectName;
            Transform t = created.transform;
            if (Int(StepColumnIndex.mirror) == 1)
            {
                Vector3 scale = t.LocalScaleGetter();
                t.LocalScaleSetter(new Vector3(-1f, scale.y, scale.z));
            }
            t.PositionSetter(new Vector3(at.x, at.y, 0f));
            animation = created.GetComponent<SpriteAnimation>();
            if (animation != null)
            {
                animation.AddClip(clip);
                animation.Play(clip.name);
            }
            if (playMode == KeptLoop)
                host.displayObjects.Add(created);
            return StepOutcome.Wait;
        }

        StepOutcome BeginDialogueLine()
        {
            string target = Text(StepColumnIndex.target);
            int id = target == Placeholder ? host.ChooseByClass(Text(StepColumnIndex.position)) : StepCells.ParseInt(target);
            if (id == -1)
                return StepOutcome.End;
            DialogueBox box = host.dialogueBox;
            if (box == null)
                return StepOutcome.Skip;
            GameObject boxObject = box.GameObjectGetter();
            if (!boxObject.activeSelf)
                boxObject.SetActive(true);
            float displayTime = Float(StepColumnIndex.duration);
            box.ShowLine(id, Float(StepColumnIndex.mode), displayTime);
            host.Countdown = displayTime;
            return StepOutcome.Wait;
        }

        StepOutcome BeginRunningActor()
        {
            int actorId = Int(StepColumnIndex.target);
            ExlTable actors = StepScriptTables.Instance.Actors;
            if (actorId < 0 || actors == null || actors.GetRow(actorId) == null)
                return StepOutcome.Skip;
            actor = host.CreateActor(actorId);
            if (actor == null)
                return StepOutcome.Skip;
            Vector2 at = Point(StepColumnIndex.position);
            GameObject root = actor.rootObject;
            root.transform.PositionSetter(new Vector3(at.x, at.y, 0f));
            int side = Int(StepColumnIndex.mode);
            var goal = new Vector3(0f, new Random().Next(0, GoalHeightLimit + 1), 0f);
            if (side == RightSide)
                goal.x = RightGoalX;
            else if (side == LeftSide)
                goal.x = LeftGoalX;
            var behaviour = root.GetComponent<ActorBehaviour>();
            if (behaviour != null)
            {
                behaviour.destroyOnArrival = true;
                behaviour.clampToMap = false;
            }
            var movement = root.GetComponent<ScaledAmountComponent>();
            if (movement != null)
            {
                movement.SetActive(true);
                movement.LoadMove(RunMoveId);
                movement.StartMove(RunMoveId, goal, Vector3.Zero, null);
            }
            host.Countdown = Float(StepColumnIndex.duration);
            return StepOutcome.Wait;
        }

        StepOutcome BeginObjectPan()
        {
            GameObject moved = GameObject.Find(MovedObjectName);
            host.movedObject = moved;
            if (moved == null)
                return StepOutcome.Skip;
            Transform t = moved.transform;
            Vector3 from = t.PositionGetter();
            if (Text(StepColumnIndex.target) != Placeholder)
            {
                from.x = Point(StepColumnIndex.target).x;
                t.PositionSetter(from);
            }
            var goal = new Vector3(Point(StepColumnIndex.mode).x, from.y, from.z);
            host.moveTarget = goal;
            host.moveDirection = (goal - from).NormalizedGetter();
            host.moveSpeed = Float(StepColumnIndex.timing);
            // An object already at its goal has no direction to move in: it stays put.
            host.moving = host.moveDirection != Vector3.Zero;
            host.Countdown = Float(StepColumnIndex.duration);
            return StepOutcome.Wait;
        }
    }
}
