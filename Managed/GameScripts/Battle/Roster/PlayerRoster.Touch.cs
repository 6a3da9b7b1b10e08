// The roster's frame: the pending route, touches (a touch on a clickable object selects and
// highlights it, its release walks the local player there; a touch on the ground walks there and
// shows the move marker; the server hears of every local walk), arrival at the selected object,
// the marker and the deferred refresh.
using GameScripts.GameState;
using GameScripts.Net;
using SpriteAnim;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class PlayerRoster
    {
        // The message a clickable object receives when the local player reaches it.
        public const string ArrivalMessage = "OnRosterArrival";
        public const string WalkClip = "walk";
        public const string MarkerClipName = "shared/marker";
        public const float ArrivalToleranceX = 10.0f, ArrivalToleranceY = 5.0f;
        public const float HighlightSeconds = 1.0f;
        public static readonly Color HighlightTint = new Color(1f, 1f, 1f, 200f / 255f);
        public static readonly Color NormalTint = new Color(1f, 1f, 1f, 1f);

        // After every Update, so that the interface has told whether the touch is its own; a touch
        // while a window hides the players is the window's.
        void LateUpdate()
        {
            CollectIfRequested();
            if (Hub.sceneTransferState == GameEventHub.TransferRunning)
                return;
            FollowPendingRoute();
            bool down = actorsShown && Input.GetMouseButtonDown(0) && !UICamera.pointerHitThisFrame;
            if (down)
            {
                moveTarget = Input.mousePosition;
                selectedTarget = null;
                walkingToTarget = false;
                GameEventHub.ClearPendingRoute();
                HitTestClickTargets(moveTarget);
                ShowMoveMarker(false, ActorBehaviour.NoTarget);
            }
            if (Input.GetMouseButtonUp(0) && selectedTarget != null)
            {
                if (!UICamera.pointerHitThisFrame)
                    WalkToTarget(selectedTarget);
                highlightOn = true;
            }
            if (highlightOn)
            {
                highlightAlpha += Time.smoothDeltaTime;
                if (highlightAlpha >= HighlightSeconds)
                    SetHighlight(0);
            }
            CheckArrival();
            if (down)
            {
                if (selectedTarget != null)
                    return;
                WalkOnGround(Input.mousePosition);
            }
            if (localActor != null && localActor.behaviour != null && ActorBehaviour.IsNoTarget(localActor.behaviour.GetMoveTarget()))
                ShowMoveMarker(false, ActorBehaviour.NoTarget);
            if (refreshPending && refreshGate != null && refreshGate.activeSelf)
            {
                refreshPending = false;
                RefreshPlayers();
            }
        }

        void FollowPendingRoute()
        {
            if (GameEventHub.pendingDestinationScene == Hub.currentScene && GameEventHub.pendingTableActorId != GameEventHub.NoRoute)
                SendToTableActor(GameEventHub.pendingTableActorId);
            if (GameEventHub.pendingSceneLinkId > GameEventHub.NoRoute && !linkWalkStarted)
                SendToSceneLink(GameEventHub.pendingSceneLinkId);
        }

        // Arrival compares world positions: the local actor and the clickable objects hang under
        // different parents.
        public void CheckArrival()
        {
            if (selectedTarget == null || !walkingToTarget || localActor == null || localActor.rootObject == null || selectedTarget.target == null)
                return;
            Vector3 a = localActor.rootObject.transform.PositionGetter();
            Vector3 b = selectedTarget.target.transform.PositionGetter();
            float y = b.y - targetYOffset;
            if (a.x < b.x - ArrivalToleranceX || a.x > b.x + ArrivalToleranceX || a.y < y - ArrivalToleranceY || a.y > y + ArrivalToleranceY)
                return;
            TableActorScript table = selectedTarget.target.GetComponent<TableActorScript>();
            if (table != null && table.actorId == GameEventHub.pendingTableActorId)
                GameEventHub.ClearPendingRoute();
            selectedTarget.target.SendMessage(ArrivalMessage, null, UIMessages.DontRequireReceiver);
            selectedTarget = null;
            walkingToTarget = false;
            if (rosterEvent != null)
                rosterEvent();
        }

        void WalkOnGround(Vector3 screenPosition)
        {
            if (sceneCamera == null || localActor == null)
                return;
            Vector3 world = sceneCamera.ScreenToWorldPoint(screenPosition);
            Vector3 destination = ClampToWalkArea(new Vector3(world.x, world.y, 0f));
            ShowMoveMarker(true, destination);
            WalkLocalActor(destination);
        }

        // The walk goes to the server too, which relays it to the scene's other players.
        void WalkLocalActor(Vector3 destination)
        {
            if (localActor == null || localActor.behaviour == null)
                return;
            localActor.behaviour.MoveTo(WalkClip, localActor.behaviour.GetMoveSpeed(), Vector3.Zero, destination, null);
            MsgSender.Send10116Kind166(LocalPlayerId(), Vector3.Zero, Vector3.Zero, 0f, destination);
        }

        // Every target is tested, table actors first; the last one hit stays selected.
        public void HitTestClickTargets(Vector3 screenPosition)
        {
            if (selectedTarget != null || sceneCamera == null)
                return;
            Vector3 world = sceneCamera.ScreenToWorldPoint(screenPosition);
            foreach (ClickTarget target in clickTargetsA)
                SelectIfHit(target, world);
            foreach (ClickTarget target in clickTargetsB)
                SelectIfHit(target, world);
        }

        void SelectIfHit(ClickTarget target, Vector3 world)
        {
            if (!target.Contains(world))
                return;
            selectedTarget = target;
            SelectTargetSprite();
            SetHighlight(1);
        }

        public void SelectTargetSprite()
        {
            SetHighlight(0);
            SpriteRenderer sprite = selectedTarget != null && selectedTarget.target != null ? selectedTarget.target.GetComponent<SpriteRenderer>() : null;
            if (sprite != null)
                selectedSprite = sprite;
        }

        public void SetHighlight(int mode)
        {
            if (selectedSprite == null)
                return;
            if (mode == 0)
            {
                highlightOn = false;
                highlightAlpha = 0f;
                selectedSprite.color = NormalTint;
            }
            else if (mode == 1)
                selectedSprite.color = HighlightTint;
            selectedSprite.RefreshSprites();
        }

        public bool WalkToTarget(ClickTarget target)
        {
            Vector3 at = target.target.transform.PositionGetter();
            WalkLocalActor(ClampToWalkArea(new Vector3(at.x, at.y - targetYOffset, 0f)));
            selectedTarget = target;
            walkingToTarget = true;
            return true;
        }

        public Vector3 ClampToWalkArea(Vector3 p)
        {
            if (mapArea == null)
                return p;
            if (p.y >= mapArea.top)
                p.y = mapArea.top;
            if (p.y < mapArea.bottom)
                p.y = mapArea.bottom;
            if (p.x < mapArea.left)
                p.x = mapArea.left;
            if (p.x >= mapArea.right)
                p.x = mapArea.right;
            return p;
        }

        public void ShowMoveMarker(bool show, Vector3 position)
        {
            GameObject marker = MoveMarkerPlacement.Show(moveMarker, show, position);
            if (marker == null)
                return;
            SpriteAnimation animation = marker.GetComponent<SpriteAnimation>();
            if (animation == null || animation.defaultClip != null)
                return;
            var clip = Resources.LoadByPath(MarkerClipName) as SpriteAnimationClip;
            if (clip == null)
                return;
            animation.AddClip(clip, clip.name);
            animation.defaultClip = clip;
            animation.Play(clip.name);
        }
    }
}
