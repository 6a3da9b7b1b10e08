// The registry's scene references and the texts and labels kept with them: the references are set
// in the scene data and only read here (the script's serialized fields). What the registry makes as
// the battle runs (its actors, stage definitions, records and loaded objects) is its scene
// (RegistryScene).
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public readonly RegistryScene scene = new RegistryScene();

        public string musicName;
        public string sceneDataName;
        public string sceneMapName;
        public string mapName;

        // Scene references.
        public GameObject labelPrefab;
        public GameObject namePlatePrefab;
        public GameObject hudRoot;
        public GameObject startRoot;
        public GameObject resultPanel, teamResultPanel;
        public GameObject reviveDialog, continueDialog;
        public GameObject dialogueBox;
        public GameObject battleControls;
        public GameObject leftMemberPanel, rightMemberPanel;
        public GameObject spareObject;
        public GameObject noticePopup, confirmPopup;
        public GameObject waitingLabel;
        public GameObject extraPanel;
        public GameObject typeZeroHiddenObject;
    }
}
