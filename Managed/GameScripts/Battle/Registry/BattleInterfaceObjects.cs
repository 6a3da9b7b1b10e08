// The battle's interface objects the registry holds: the scene references that the battle level
// sets (the registry only reads them and clears them at tear-down), the popups and dialogs it makes
// from prefabs, and the marker layer it finds by name. The registry owns one (ActorRegistry.ui), set
// through its serialized fields.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    [Serializable]
    public class BattleInterfaceObjects
    {
        // Prefabs of the pooled hit labels and of the name plate over player actors.
        public GameObject labelPrefab;
        public GameObject namePlatePrefab;
        // The root of the battle interface, and the object switched on when the battle is set up.
        public GameObject hudRoot;
        public GameObject startRoot;
        public GameObject resultPanel, teamResultPanel;
        // Made on defeat.
        public GameObject reviveDialog, continueDialog;
        // A UIPlayerData_kx bar hidden at set-up.
        public GameObject otherHudBar;
        public GameObject dialogueBox;
        // The local player's UIPlayerData_kx bar.
        public GameObject localHudBar;
        public GameObject battleControls;
        public GameObject leftMemberPanel, rightMemberPanel;
        // Only destroyed at tear-down.
        public GameObject spareObject;
        // Made from prefabs when the battle is set up.
        public GameObject noticePopup, confirmPopup;
        // Tells the player to wait for the others.
        public GameObject waitingLabel;
        // Released at tear-down.
        public GameObject extraPanel;
        // The hit numbers, the next-area marker, the goal display and the hit-chain counter.
        public GameObject floatingTextPanel;
        public GameObject areaMarker;
        public GameObject goalDisplay;
        public GameObject comboDisplay;
        // The point markers of the named scene object.
        public GameObject markerLayer;
        // Set inactive at the start unless the battle type is 0.
        public GameObject typeZeroHiddenObject;
    }
}
