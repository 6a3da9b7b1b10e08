// Marks a backdrop stage root in the authoring tool; the stage removes it from player builds.
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class StageEditorGuide : MonoBehaviour
    {
    }
}
