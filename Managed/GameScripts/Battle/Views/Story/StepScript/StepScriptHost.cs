// The host of a staged scene sequence (a step script): it collects the script's step rows by
// following the next-step chain, plays them with StepScriptPlayer, counts the current step's time
// down and pans the moved object toward its target each frame. The scene it hands over to at the
// end is the one the hub has stored.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class StepScriptHost : MonoBehaviour
    {
        public const string LoopText = "The step script's chain returns to step {0}; it ends there";

        public List<ExlRow_kx> stepRows = new List<ExlRow_kx>();
        public DialogueBox dialogueBox;
        public List<GameObject> displayObjects = new List<GameObject>();
        public GameObject movedObject;
        public ScreenFader fader;
        // The actor prefab kind 3 steps clone: it carries an ActorBehaviour and a ScaledAmountComponent.
        public GameObject actorPrefab;
        public float countdown;
        public Vector3 moveTarget;
        public Vector3 moveDirection;
        public bool moving;
        public float moveSpeed;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public float Countdown { get { return countdown; } set { countdown = value; } }

        void Update() { Step(Time.deltaTime); }

        // One frame of the host: the countdown and the pan.
        public void Step(float deltaTime)
        {
            if (countdown > 0f)
                countdown -= deltaTime;
            if (!moving || movedObject == null)
                return;
            Transform t = movedObject.transform;
            t.PositionSetter(t.PositionGetter() + moveDirection * (deltaTime * moveSpeed));
            if (Vector3.Dot((moveTarget - t.PositionGetter()).NormalizedGetter(), moveDirection) < 0f)
                moving = false;
        }

        // Collects the chain from the first step and plays it; -1 or a step without a row plays nothing.
        public void StartScript(int firstStep)
        {
            stepRows = CollectSteps(firstStep);
            if (stepRows.Count > 0)
                StartCoroutine(StepScriptPlayer());
        }

        // The rows from the step on until the chain ends at -1, at a step without a row or at a step
        // already collected (logged: such a chain would never end).
        public static List<ExlRow_kx> CollectSteps(int step)
        {
            var rows = new List<ExlRow_kx>();
            StepChain.Collect(step, FindStep, row => StepCells.Int(row, StepColumnIndex.nextStep), LoopText, rows);
            return rows;
        }

        // The first row whose step id is the step, by a search of the step table in row order.
        public static ExlRow_kx FindStep(int step)
        {
            ExlTable table = StepScriptTables.Instance.Steps;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (StepCells.Int(row, StepColumnIndex.stepId) == step)
                    return row;
            }
            return null;
        }

        // The value of the player's class in a text of "class:value" entries separated by ';'; -1 without one.
        public int ChooseByClass(string text) { return GuideSceneController.FindClassValue(text); }

        // A new actor of the actor table's row, cloned from the actor prefab at the origin; null for an
        // id of 0 or less, without the table, its row or the prefab.
        public ActorObjectPojo_kx CreateActor(int actorId)
        {
            ExlTable table = StepScriptTables.Instance.Actors;
            ExlRow_kx row = actorId > 0 && table != null ? table.GetRow(actorId) : null;
            if (row == null || actorPrefab == null)
                return null;
            var record = new PlayerPojo_kx();
            PojoBase.FillRecordFromRow(record, table, row);
            var root = Object.CloneAt(actorPrefab, Vector3.Zero, Quaternion.IdentityGetter()) as GameObject;
            if (root == null)
                return null;
            var actor = new ActorObjectPojo_kx { rootObject = root, ownerRecord = record };
            actor.behaviour = root.GetComponent<ActorBehaviour>();
            if (actor.behaviour != null)
                actor.behaviour.SetupSkin(record.clipSetName, record.appearanceNumber, record.monsterTextureSet, "",
                    record.appearanceText, "", "", false, new string[0]);
            var movement = root.GetComponent<ScaledAmountComponent>();
            if (movement != null)
            {
                movement.SetRecord(record);
                movement.LoadMove(record.moveId);
            }
            return actor;
        }

        // The fader's end of the script: the hub enters the scene it has stored.
        public void OnScriptFinished()
        {
            GameEventHub.stepScriptDone = true;
            Hub.EnterScene(Hub.pendingSceneName, Hub.pendingSceneNumber);
        }
    }
}
