// Finds the scene's main camera object when it starts and keeps its view area (the 2D camera), so
// that scene scripts reach it without a search of their own.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class SceneObjectLink : MonoBehaviour
    {
        public Camera2D linked;

        void Start()
        {
            GameObject found = GameObject.Find(SceneObjectNames.MainCameraName);
            if (found != null)
                linked = found.GetComponent<Camera2D>();
        }
    }
}
